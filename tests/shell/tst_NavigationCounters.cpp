// The menu badges and home counters fed by the real list models: the app's
// whole configuration, the shipped settings and demo data, a main application
// with stand-in screens.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "app/ListModelsConfig.h"
#include "app/NavigationConfig.h"
#include "app/SessionConfig.h"
#include "domain/messages/ApplicationMessage.h"
#include "domain/model/RecordClasses.h"
#include "e2e/PortalProcess.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "platform/remoting/HttpTransport.h"
#include "platform/runtime/AppSettings.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/MemorySecureStore.h"
#include "platform/ui/TabbedNavigator.h"
#include "platform/ui/UiModule.h"
#include "shell/MobileAppConfig.h"
#include "shell/NavigationController.h"
#include "shell/Nimbi.h"
#include "shell/ViewNavigatorCustom.h"
#include "shell/application/MenuBarItemVO.h"
#include "shell/views/pms/WelcomePM.h"
#include "support/StandInApp.h"

using namespace nimbi;
using FullConfig = shell::WithListModels<
    shell::WithNavigationObjects<shell::WithSessionObjects<shell::MobileAppConfig>>>;

// One application, signed in by the single test slot and built once in initTestCase, faces a real
// portal process. The transport and the secure store are process-wide and are handed raw pointers
// to members of this object, so cleanupTestCase has to detach them before the members die.
class TestNavigationCounters : public QObject {
    Q_OBJECT

    e2e::PortalProcess m_portal;
    QTemporaryDir m_dir;
    amf::ClassRegistry m_registry;
    storage::MemorySecureStore m_secure;
    StandInApp<FullConfig> m_stand;
    QString m_user, m_password;
    // View id and count of each UPDATE_COUNT_VIEW message, in order of arrival. It is never
    // cleared, so repeated reports for one view stay side by side.
    QList<QPair<QString, int>> m_counts;

    // The login runs asynchronously, so this spins the event loop until the running flag drops,
    // for at most 30 seconds. A dropped flag says that the attempt ended, not that it succeeded,
    // hence the second check that home is on display.
    bool signIn() {
        m_stand.login->login(m_user, m_password, QStringLiteral("fr_FR"), false);
        return QTest::qWaitFor([this] { return !m_stand.login->isRunningLogin(); }, 30000) &&
               m_stand.activeId() == QStringLiteral("homeView");
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // With the variable unset the paths start at the file system root, and the check on
        // opening the demo file stops the run before a portal is started.
        const QString source = qEnvironmentVariable("NIMBI_SOURCE_DIR");
        const QString data = source + QStringLiteral("/tools/demo-portal/data/demo.json");
        const QString ini = source + QStringLiteral("/config/nimbi.ini");
        QFile file(data);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The first user of the demo data is the one who signs in. A missing entry does not fail
        // here: the JSON calls yield an empty object, both strings stay empty and the trouble
        // surfaces at sign-in.
        const QJsonObject user =
            QJsonDocument::fromJson(file.readAll())[QLatin1String("users")][0].toObject();
        m_user = user[QLatin1String("login")].toString();
        m_password = user[QLatin1String("password")].toString();
        QVERIFY(m_portal.start({QStringLiteral("--settings"), ini, QStringLiteral("--data"), data,
                                QStringLiteral("--quiet")}));
        auto& settings = runtime::AppSettings::instance();
        QVERIFY(settings.load(ini));
        // Set after the load, so that the address from the shipped file does not replace it.
        settings.setValue(QStringLiteral("service"), QStringLiteral("host"),
                          QStringLiteral("http://127.0.0.1:%1").arg(QUrl(m_portal.url()).port()));
        domain::RecordClasses::registerAll(m_registry);
        // The classes are registered first, then the aliases from the loaded settings are applied
        // to them. A non-empty result fails the run here rather than later in a reply.
        QVERIFY(domain::RecordClasses::applyAliases(m_registry, settings).isEmpty());
        remoting::HttpTransport::instance().resetSession();
        remoting::HttpTransport::instance().setClassRegistry(&m_registry);
        storage::LocalStore::setStorageDirectory(m_dir.path());
        storage::SecureStore::setDefaultStore(&m_secure);

        // Built last, when settings, class registry, storage directory and secure store are all in
        // place.
        m_stand.build();
    }

    void cleanupTestCase() {
        // The application goes first, while the registry and the secure store it was built with
        // are still set. The portal stops last.
        m_stand.reset();
        remoting::HttpTransport::instance().setClassRegistry(nullptr);
        storage::SecureStore::setDefaultStore(nullptr);
        m_portal.stop();
    }

    void cleanup() {}

    // What the models report grows the badges and tiles of areas not on
    // display; opening an area clears its counter, info pro keeps its total.
    void countersFollowTheModels() {
        // Bound before signing in, so that reports sent while home is coming up are recorded too.
        m_stand.app->container()->bindMessageHandler(
            this, {domain::ApplicationMessage::UPDATE_COUNT_VIEW},
            [this](const QSharedPointer<domain::ApplicationMessage>& m) {
                m_counts.append({m->viewID(), m->count()});
            });
        QVERIFY(signIn());
        // True from the first report on, even one with a count of 0; the values are judged further
        // down.
        auto reported = [this](const QString& view) {
            for (const auto& c : std::as_const(m_counts))
                if (c.first == view) return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(
            reported("infoProView") && reported("infoDestiView") && reported("infoNetworkView"),
            30000);
        // The two views add up differently. Info pro reports a total, so the last one stands: 5
        // then 7 gives 7. Notices accumulate: 2 then 3 gives 5.
        int pro = 0, desti = 0;
        for (const auto& c : std::as_const(m_counts)) {
            if (c.first == QStringLiteral("infoProView")) pro = c.second;
            if (c.first == QStringLiteral("infoDestiView")) desti += c.second;
        }
        // The demo user has shipments with anomalies and recent notices.
        QVERIFY(pro > 0 && desti > 0);
        QCOMPARE(m_stand.nav->counter("infoProView"), pro);
        QCOMPARE(m_stand.home->counter("infoProView"), pro);
        QCOMPARE(m_stand.nav->counter("infoDestiView"), desti);
        // The menu entry shows the same number as text, so a count of 7 has to read "7".
        shell::MenuBarItemVO* item = m_stand.nav->menuItemFor(QStringLiteral("infoProView"));
        QVERIFY(item);
        QVERIFY(item->hasCounter());
        QCOMPARE(item->count(), QString::number(pro));

        // The consignee-notices tile opens its tab two steps later and clears it.
        events::EventDispatcher::dispatchEvent(m_stand.app.get(), QStringLiteral("goToInfoDesti"));
        // The selection changes after the event returns, so it is polled. The counters are read
        // once the tab is open, since opening it is what clears them.
        QTRY_COMPARE(m_stand.app->tabbedNavigator()->selectedIndex(), 3);
        QCOMPARE(m_stand.nav->counter("infoDestiView"), 0);
        QCOMPARE(m_stand.home->counter("infoDestiView"), 0);
        QVERIFY(!m_stand.nav->menuItemFor(QStringLiteral("infoDestiView"))->hasCounter());
        // Info pro shown: its total stays.
        events::EventDispatcher::dispatchEvent(m_stand.app.get(), QStringLiteral("goToInfoPro"));
        QTRY_COMPARE(m_stand.app->tabbedNavigator()->selectedIndex(), 4);
        QCOMPARE(m_stand.nav->counter("infoProView"), pro);

        m_stand.home->logoff();
        QTRY_VERIFY_WITH_TIMEOUT(!m_stand.home->isRunningLogoff(), 30000);
        QCOMPARE(m_stand.activeId(), QStringLiteral("loginView"));
        // Signing off empties the home counters of all counted views, whether or not their area
        // was opened before.
        for (const QString& id : shell::AbstractNavigationController::countedViews())
            QCOMPARE(m_stand.home->counter(id), 0);
    }
};

QTEST_MAIN(TestNavigationCounters)
#include "tst_NavigationCounters.moc"
