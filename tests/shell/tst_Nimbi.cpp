// The main application object on its own: brand pre-initialisation, the
// deferred tab selection, the BACK key, the iOS portrait lock and a container
// that cannot be built.
#include "app/NavigationConfig.h"
#include "platform/container/Configuration.h"
#include "platform/runtime/AppSettings.h"
#include "platform/runtime/Platform.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/LocalStore.h"
#include "platform/ui/KeyRouter.h"
#include "platform/ui/TabbedNavigator.h"
#include "platform/ui/UiModule.h"
#include "shell/Nimbi.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/nimbiutils/ConstantUtils.h"
#include "shell/theme/NimbiColorUtils.h"
#include "shell/theme/NimbiIconFactory.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace nimbi;
using shell::SharedObjectManager;

// No session holder: the navigation objects cannot be wired.
class Broken : public container::Configuration {
public:
    // Takes the settings so that WithNavigationObjects<Broken> can be constructed from them like a
    // working configuration; it has no use for them itself.
    explicit Broken(const runtime::AppSettings&) {}
};

// Slots that need an application build a fresh one with makeApp, and cleanup destroys it. The
// engine and the storage directory last for the whole run.
class tst_Nimbi : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Deleted by hand in cleanupTestCase, after the last cleanup, so it outlives each application
    // whose context comes from it.
    QQmlEngine* engine = nullptr;
    // Declared before app, so that member destruction also takes the item down before its window.
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<shell::Nimbi> app;

    // Does by hand what the QML engine does for an object declared in QML: context, parent,
    // classBegin, componentComplete. An own configuration has to be set before completion; without
    // one the application keeps its default.
    void makeApp(std::function<std::unique_ptr<container::Configuration>()> config = {}) {
        app = std::make_unique<shell::Nimbi>();
        QQmlEngine::setContextForObject(app.get(), engine->rootContext());
        if (config) app->setConfiguration(std::move(config));
        window = std::make_unique<QQuickWindow>();
        // Sets the visual parent only; ownership stays with the unique_ptr.
        app->setParentItem(window->contentItem());
        // The casts are needed because QQuickItem declares these two functions protected, while
        // the interface has them public.
        static_cast<QQmlParserStatus*>(app.get())->classBegin();
        static_cast<QQmlParserStatus*>(app.get())->componentComplete();
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        storage::LocalStore::setStorageDirectory(dir.path());
        ui::registerQmlTypes();
        engine = new QQmlEngine;
        ui::setupEngine(engine);
    }
    void cleanup() {
        // The item goes before the window that displays it. The platform override is dropped so
        // that the iOS row does not colour later slots.
        app.reset();
        window.reset();
        runtime::Platform::instance().clearOverrides();
    }
    void cleanupTestCase() { delete engine; }

    // The middle row has a store that is not empty but holds no brand, which must give the same
    // default as a first run.
    void rememberedBrandBeforeAnyControl_data() {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("theme");
        QTest::newRow("first run") << QVariantMap{} << "PELLA";
        QTest::newRow("notify flags only")
            << QVariantMap{{SharedObjectManager::INFO_PRO_IS_NOTIFIED, true}} << "PELLA";
        QTest::newRow("remembered TOVAL")
            << QVariantMap{{SharedObjectManager::BRANDNAME_KEY, "TOVAL"}} << "TOVAL";
    }
    void rememberedBrandBeforeAnyControl() {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, theme);
        auto store = storage::LocalStore::getLocal(shell::ConstantUtils::SHARED_OBJECT_NAME);
        // The store outlasts a row, so values of the previous one are removed first.
        store->clear();
        for (auto it = stored.begin(); it != stored.end(); ++it)
            store->setValue(it.key(), it.value());
        auto* colours = shell::NimbiColorUtils::getInstance();
        // The colours are a shared instance. Starting from PELLA makes the TOVAL row prove a real
        // change.
        colours->setCurrentBrand(QStringLiteral("PELLA"));
        const QString icons = shell::NimbiIconFactory::getInstance()->currentBrand();
        // A static call: no application exists at this point, as the slot's name demands.
        shell::Nimbi::preinitialize();
        QCOMPARE(colours->currentBrand(), theme);
        // The icons and logos wait for a sign-in.
        QCOMPARE(shell::NimbiIconFactory::getInstance()->currentBrand(), icons);
        store->clear();
    }

    void tabSelectionTwoStepsLater() {
        makeApp();
        auto* tabs = app->tabbedNavigator();
        QList<int> seen;
        app->callLaterSelectedIndex(2);
        // The probe is queued behind the application's own call, so in each step it looks after
        // the application has acted. It reads 0 after the first step and 2 after the second.
        runtime::callLater(this, [&] {
            seen << tabs->selectedIndex();  // after the first step
            runtime::callLater(this, [&] { seen << tabs->selectedIndex(); });
        });
        QTRY_COMPARE(seen.size(), 2);
        QCOMPARE(seen, (QList<int>{0, 2}));
        // Two calls in a row: the last one wins.
        app->callLaterSelectedIndex(3);
        app->callLaterSelectedIndex(1);
        QTRY_COMPARE(tabs->selectedIndex(), 1);
        // The poll above ends as soon as it sees 1. The extra wait gives the earlier request for
        // tab 3 time to show itself if it were still pending.
        QTest::qWait(20);
        QCOMPARE(tabs->selectedIndex(), 1);
    }

    void backNeverReachesThePlatform() {
        makeApp();
        // Press and release are both tried, since each has to be consumed.
        for (const QString& type : {ui::DeviceKeyEvent::KEY_DOWN, ui::DeviceKeyEvent::KEY_UP}) {
            ui::DeviceKeyEvent back(ui::DeviceKey::Back, type);
            QVERIFY(ui::KeyRouter::of(window.get())->route(back));
        }
        // The counter-check: a key the application does not claim comes back unhandled, so a
        // router that swallowed everything would fail here.
        ui::DeviceKeyEvent menu(ui::DeviceKey::Menu, ui::DeviceKeyEvent::KEY_DOWN);
        QVERIFY(!ui::KeyRouter::of(window.get())->route(menu));
    }

    void portraitOnIOSOnly_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("locked");
        QTest::newRow("iOS") << "IOS 16,0" << true;
        QTest::newRow("Android") << "AND 13,0" << false;
        QTest::newRow("desktop") << "LNX 11,0" << false;
    }
    void portraitOnIOSOnly() {
        QFETCH(QString, version);
        QFETCH(bool, locked);
        // Set before the application is created, so that it starts up under the platform of the
        // row.
        runtime::Platform::instance().setVersionOverride(version);
        makeApp();
        QCOMPARE(app->portraitLocked(), locked);
    }

    void aContainerThatCannotBeBuiltIsReported() {
        makeApp([]() -> std::unique_ptr<container::Configuration> {
            return std::make_unique<shell::WithNavigationObjects<Broken>>(
                runtime::AppSettings::instance());
        });
        // A failed build leaves a live application without container or navigation controller, and
        // the reason in startupError. Code that uses either pointer has to allow for null.
        QVERIFY(!app->container());
        QVERIFY(!app->startupError().isEmpty());
        QVERIFY(!app->navigationController());
    }
};

QTEST_MAIN(tst_Nimbi)
#include "tst_Nimbi.moc"
