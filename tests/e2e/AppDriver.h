#pragma once

// The real app against a demo portal, driven as a user would: started on a
// platform and window size, signed in, clicked and typed into, its screens
// found. A base of the end-to-end test classes, which keep the portal, the
// scratch stores and the app it starts.

#include <QAbstractItemModel>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/AppModule.h"
#include "app/AppRunner.h"
#include "e2e/PortalProcess.h"
#include "platform/i18n/ResourceManager.h"
#include "platform/runtime/Platform.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/MemorySecureStore.h"
#include "platform/ui/ButtonBarHost.h"
#include "platform/ui/TabbedNavigator.h"
#include "platform/ui/View.h"
#include "shell/Nimbi.h"
#include "support/SceneHelpers.h"

namespace e2e {

// The demo portal's users (its data set in tools/demo-portal/data).
inline const QString PELLA_USER = QStringLiteral("demo.pella");
inline const QString PELLA_PASSWORD = QStringLiteral("Pella-Demo-1");
// A PELLA user without info pro.
inline const QString PELLA2_USER = QStringLiteral("demo.pella2");
inline const QString PELLA2_PASSWORD = QStringLiteral("Pella-Demo-2");
inline const QString TOVAL_USER = QStringLiteral("demo.toval");
inline const QString TOVAL_PASSWORD = QStringLiteral("Toval-Demo-1");

// The index of the shown menu item labelled with the text of `key`; -1 when
// there is none.
inline int menuIndex(const nimbi::ui::ButtonBarHost* menu, const char* key) {
    if (!menu) return -1;
    const QString label =
        nimbi::i18n::ResourceManager::getInstance()->getString(QString::fromLatin1(key));
    const QVariantList items = menu->dataProvider().toList();
    for (int i = 0; i < items.size(); ++i) {
        QObject* item = items[i].value<QObject*>();
        if (item && item->property("label").toString() == label &&
            item->property("hasVisible").toBool())
            return i;
    }
    return -1;
}

class AppDriver {
public:
    virtual ~AppDriver() = default;

protected:
    static constexpr int WAIT = 20000;

    PortalProcess m_portal;
    QTemporaryDir m_dir;
    nimbi::storage::MemorySecureStore m_secure;
    std::unique_ptr<nimbi::shell::AppRunner> m_app;

    // The local and secure stores of every app start: the test's own.
    bool useScratchStores() {
        if (!m_dir.isValid()) return false;
        nimbi::storage::LocalStore::setStorageDirectory(m_dir.path());
        nimbi::storage::SecureStore::setDefaultStore(&m_secure);
        return true;
    }
    // What a test case starts with: the app's types, the scratch stores and
    // the portal on the demo data set (logging the calls it answers, with
    // `logCalls`).
    void setUpWithDemoData(bool logCalls = false) {
        nimbi::app::registerQmlTypes();
        QVERIFY(m_dir.isValid());
        QVERIFY(m_portal.startWithDemoData(logCalls));
        QVERIFY(useScratchStores());
    }
    void tearDown() {
        stop();
        nimbi::storage::SecureStore::setDefaultStore(nullptr);
        m_portal.stop();
    }

    // Starts the app with its own settings, its service on `portal` (the
    // test's by default), on `platform` in a window of `size`; true once a
    // screen is active.
    bool start(const QString& platform, QSize size, const PortalProcess* portal = nullptr) {
        nimbi::runtime::Platform::instance().setVersionOverride(platform);
        m_app = std::make_unique<nimbi::shell::AppRunner>();
        QString error;
        const QUrl endpoint((portal ? portal : &m_portal)->url());
        if (!m_app->start(
                {qEnvironmentVariable("NIMBI_SOURCE_DIR") + QStringLiteral("/config/nimbi.ini"),
                 QStringLiteral("http://127.0.0.1:%1").arg(endpoint.port())},
                &error)) {
            qWarning().noquote() << error;
            return false;
        }
        m_app->window()->resize(size);
        return QTest::qWaitForWindowExposed(m_app->window()) &&
               QTest::qWaitFor([this] { return screen() && screen()->isActive(); }, WAIT);
    }
    void stop() {
        m_app.reset();
        nimbi::runtime::Platform::instance().clearOverrides();
    }

    QQuickWindow* window() const { return m_app->window(); }
    nimbi::shell::Nimbi* app() const { return m_app->application(); }
    nimbi::ui::View* screen() const {
        return app() && app()->tabbedNavigator() ? app()->tabbedNavigator()->activeView() : nullptr;
    }
    // Whether the active screen is the one of objectName `name`.
    virtual bool screenIs(const char* name) const {
        return screen() && screen()->objectName() == QLatin1String(name) && screen()->isActive();
    }
    QQuickItem* inScreen(const char* name) const {
        return screen() ? screen()->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    }

    // The field `field` of every record that the model of the active screen's
    // list `list` holds, in order ("<none>" for a row without a record).
    QStringList listed(const char* list, const char* field) const {
        QStringList out;
        QQuickItem* view = inScreen(list);
        auto* rows = view ? view->property("model").value<QAbstractItemModel*>() : nullptr;
        if (!rows) return out;
        const int role = rows->roleNames().key("record");
        for (int i = 0; i < rows->rowCount(); ++i) {
            QObject* r = rows->data(rows->index(i, 0), role).value<QObject*>();
            out << (r ? r->property(field).toString() : QStringLiteral("<none>"));
        }
        return out;
    }

    // Scrolls the flickable that holds `item` until it stands in the window.
    void reveal(QQuickItem* item) { nimbi::test::reveal(item, window()); }

    // A click on the middle of `item`.
    virtual void click(QQuickItem* item) {
        QVERIFY(item);
        const QString name = item->objectName();
        const QPointer<QQuickItem> watched(item);
        QVERIFY2(nimbi::test::standsStill(item),
                 qPrintable(name + (watched ? QStringLiteral(" keeps moving")
                                            : QStringLiteral(" was taken away before the click"))));
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, {}, c.toPoint());
    }
    // The keys of `text`, one by one, to the window.
    void keys(const QString& text) {
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Press, window(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, window(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
    // Clicks `input`, empties it and types `text`, which it must then show.
    void type(QQuickItem* input, const QString& text) {
        QVERIFY(input);
        click(input);
        input->setProperty("text", QString());
        keys(text);
        QCOMPARE(input->property("text").toString(), text);
    }
    // The index of the shown menu item whose label is the text of `key`; -1
    // when there is none.
    int menuIndex(const char* key) const { return e2e::menuIndex(app()->menu(), key); }
    // Taps the menu item of `key` and waits for the tab's first screen.
    void openTab(const char* key, const char* screenName) {
        const int index = menuIndex(key);
        QVERIFY2(index >= 0, key);
        click(app()->menu()->buttonAt(index));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs(screenName), WAIT);
    }
    // From the sign-in screen to home, with ENTER.
    void signIn(const QString& user, const QString& password) {
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("loginView"), WAIT);
        type(inScreen("txtUsername"), user);
        type(inScreen("txtPassword"), password);
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("welcomeView"), WAIT);
    }

    // Every control of the app as it stands (the frame's and those of the
    // screens on its stacks, with their panels, callouts and pop-ups) wears
    // one of the app's skins; the pictures of its radio buttons and check
    // boxes have the density's size.
    void checkSkins() const {
        const QStringList stock = nimbi::test::stockControls(app());
        QVERIFY2(stock.isEmpty(),
                 qPrintable(QStringLiteral("stock controls: ") + stock.join(QStringLiteral(", "))));
        const int density = nimbi::runtime::Platform::instance().densityClass();
        const qreal side = density == 320 ? 64 : density == 240 ? 48 : 32;
        const struct {
            const char* type;
            const char* picture;
        } kinds[] = {{"NimbiRadioButtonSkin", "radio"}, {"NimbiCheckBoxSkin", "box"}};
        for (const auto& kind : kinds)
            for (QQuickItem* control : nimbi::test::itemsOfType(app(), kind.type)) {
                auto* picture = control->findChild<QQuickItem*>(QString::fromLatin1(kind.picture));
                QVERIFY2(picture && picture->width() == side && picture->height() == side,
                         qPrintable(control->objectName()));
            }
    }
};

}  // namespace e2e
