// The navigation road over the real stack and the demo portal: the app's full
// configuration, a main application with stand-in screens, sign-in, home and
// sign-off, a session the portal dropped (502) and a portal that answers 503.
#include <QNetworkCookieJar>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "app/NavigationConfig.h"
#include "app/SessionConfig.h"
#include "domain/messages/ApplicationMessage.h"
#include "domain/model/RecordClasses.h"
#include "e2e/PortalProcess.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/container/Container.h"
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
#include "shell/views/pms/WelcomePM.h"
#include "support/StandInApp.h"

using namespace nimbi;
using FullConfig = shell::WithNavigationObjects<shell::WithSessionObjects<shell::MobileAppConfig>>;

// The slots share one application and one portal process and run in the order of declaration. The
// state carries over: lostSessionReturnsToTheSignInScreen ends signed in on home, and the slot
// after it starts from there.
class TestNavigationRoad : public QObject {
    Q_OBJECT

    e2e::PortalProcess m_portal;
    QTemporaryDir m_dir;
    // The transport keeps a pointer to this registry until cleanupTestCase sets it back to null.
    amf::ClassRegistry m_registry;
    storage::MemorySecureStore m_secure;
    StandInApp<FullConfig> m_stand;

    // The address the transport should use when no session is attached, put together from the same
    // host, context and endpoint values that initTestCase writes into the settings. Change one
    // side and the other has to follow.
    QString endpoint() const {
        return QStringLiteral("http://127.0.0.1:%1/velmar/messagebroker/amf")
            .arg(QUrl(m_portal.url()).port());
    }

    // Returns false on a timeout or when another screen than home comes up, so callers wrap it in
    // QVERIFY to stop their slot.
    bool signIn() {
        m_stand.login->login(QStringLiteral("road.pella"), QStringLiteral("Road-Pella-7"),
                             QStringLiteral("fr_FR"), false);
        return QTest::qWaitFor([this] { return !m_stand.login->isRunningLogin(); }, 30000) &&
               m_stand.activeId() == QStringLiteral("homeView");
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        const QString e2eData = qEnvironmentVariable("NIMBI_E2E_DATA");
        QVERIFY(m_portal.start({QStringLiteral("--settings"), e2eData + QStringLiteral("/e2e.ini"),
                                QStringLiteral("--data"),
                                qEnvironmentVariable("NIMBI_SOURCE_DIR") +
                                    QStringLiteral("/tests/shell/data/signin.json"),
                                QStringLiteral("--quiet")}));
        const QUrl endpoint(m_portal.url());
        auto& settings = runtime::AppSettings::instance();
        // The settings object is shared by the process. It is emptied and then filled by hand, so
        // the values this test relies on are the ones set below.
        settings.clear();
        const QString service = QStringLiteral("service");
        settings.setValue(service, QStringLiteral("host"),
                          QStringLiteral("http://127.0.0.1:%1").arg(endpoint.port()));
        // Host, context and endpoint make up the address that endpoint() spells out.
        settings.setValue(service, QStringLiteral("context"), QStringLiteral("velmar"));
        settings.setValue(service, QStringLiteral("endpoint"), QStringLiteral("messagebroker/amf"));
        settings.setValue(service, QStringLiteral("channelId"), QStringLiteral("my-amf"));
        // Each logical destination maps to a portal destination of the same name, userService to
        // userService for instance.
        for (const char* d : {"userService", "expeditionService", "suiviExpeditionService",
                              "informationService", "emailService"})
            settings.setValue(QStringLiteral("destinations"), QString::fromLatin1(d),
                              QString::fromLatin1(d));
        domain::RecordClasses::registerAll(m_registry);
        // Ties the local class name to the name used on the portal's side; the class itself is
        // registered just before.
        m_registry.setAlias(QStringLiteral("UserSession"),
                            QStringLiteral("com.velmar.e2e.UserSession"));
        remoting::HttpTransport::instance().resetSession();
        remoting::HttpTransport::instance().setClassRegistry(&m_registry);
        storage::LocalStore::setStorageDirectory(m_dir.path());
        storage::SecureStore::setDefaultStore(&m_secure);

        m_stand.build();
    }

    void cleanupTestCase() {
        // The application is taken down before the registry and the store are detached, and the
        // portal is still running while that happens.
        m_stand.reset();
        remoting::HttpTransport::instance().setClassRegistry(nullptr);
        storage::SecureStore::setDefaultStore(nullptr);
        m_portal.stop();
    }

    // Runs after each slot, also after one that stopped at a failed check. A fault switched on
    // through the admin call, such as unavailable=30, is thus not left to the next slot when its
    // own reset was skipped.
    void cleanup() { QVERIFY(m_portal.admin(QStringLiteral("clear=1"))); }

    void signInHomeAndSignOff() {
        QVERIFY(signIn());
        QVERIFY(!m_stand.nav->buttonBarDataProvider().isEmpty());
        // Sent by hand in place of a list model's report. The counter is compared on the next line
        // without waiting, so the message has to be handled within the dispatch call.
        m_stand.app->container()->dispatch(
            domain::ApplicationMessage::newUpdateCountViewMessage("infoDestiView", 2, {}));
        QCOMPARE(m_stand.nav->counter("infoDestiView"), 2);
        m_stand.home->logoff();
        // The flag has to be up as soon as logoff returns. Otherwise the wait below would pass at
        // once on a sign-off that never began.
        QVERIFY(m_stand.home->isRunningLogoff());
        QTRY_VERIFY_WITH_TIMEOUT(!m_stand.home->isRunningLogoff(), 30000);
        QCOMPARE(m_stand.activeId(), QStringLiteral("loginView"));
        // One screen left means home was taken off the sign-in screen; while signed in the length
        // is 2.
        QCOMPARE(m_stand.app->loginNavigator()->length(), 1);
        QCOMPARE(m_stand.nav->counter("infoDestiView"), 0);
        QCOMPARE(m_stand.home->counter("infoDestiView"), 0);
        QVERIFY(!m_stand.nav->locked());
        // The portal session ended with it: the next sign-in goes to the
        // address of the settings, without the former session's suffix or cookie.
        auto& transport = remoting::HttpTransport::instance();
        QCOMPARE(transport.gatewayUrl(endpoint()), endpoint());
        QVERIFY(transport.cookieJar()->cookiesForUrl(QUrl(endpoint())).isEmpty());
    }

    void lostSessionReturnsToTheSignInScreen() {
        QVERIFY(signIn());
        // The portal forgets its sessions while the application still believes it is signed in, so
        // the sign-off request is what runs into the loss.
        QVERIFY(m_portal.admin(QStringLiteral("dropSessions=1")));
        m_stand.home->logoff();
        QTRY_VERIFY_WITH_TIMEOUT(!m_stand.home->isRunningLogoff(), 30000);
        // Signed off here, on a fresh sign-in screen that heard of the lost session.
        QTRY_COMPARE(m_stand.activeId(), QStringLiteral("loginView"));
        QVERIFY(!m_stand.nav->isSignedIn());
        QCOMPARE(m_stand.app->loginNavigator()->length(), 1);
        auto* view = qobject_cast<TestView*>(m_stand.app->activeView());
        QVERIFY(view);
        // Exactly one: 0 would mean the new screen was never told, 2 that it was told twice.
        QCOMPARE(view->invalidSessionCalls, 1);
        // A lost session is not treated as a server failure; the pop-up belongs to the case of the
        // next slot.
        QVERIFY(!m_stand.app->serverErrorPopupOpen());
        // Signing in again, in a new portal session, leaves one sign-in
        // screen under home.
        QVERIFY(signIn());
        // The sign-in screen and home. A screen left over from the lost session would make it 3.
        QCOMPARE(m_stand.app->loginNavigator()->length(), 2);
    }

    void unavailableServerSignsOffWithThePopUp() {
        // After the preceding slot the application is already on home. Signing in here lets this
        // slot run on its own as well.
        if (m_stand.activeId() != QStringLiteral("homeView")) QVERIFY(signIn());
        // Switched on after the sign-in, which needs a portal that answers.
        QVERIFY(m_portal.admin(QStringLiteral("unavailable=30")));
        m_stand.home->logoff();
        QTRY_VERIFY_WITH_TIMEOUT(m_stand.app->serverErrorPopupOpen(), 30000);
        QVERIFY(m_stand.app->txtError().startsWith(QStringLiteral("Server not available\n\n")));
        // The lookahead matches an id that is not masked: ";jsessionid=***" passes,
        // ";jsessionid=A1B2" fails the check, and a text without any id passes too.
        QVERIFY2(!m_stand.app->txtError().contains(QRegularExpression(";jsessionid=(?!\\*\\*\\*)")),
                 "the session id shows");
        QCOMPARE(m_stand.activeId(), QStringLiteral("loginView"));
        // Back on the first tab, so that the next sign-in does not open on the area last visited.
        QCOMPARE(m_stand.app->tabbedNavigator()->selectedIndex(), 0);
        QVERIFY(!m_stand.nav->isSignedIn());
        QVERIFY(!m_stand.nav->locked());
        m_stand.app->closeServerErrorPopup();
        QVERIFY(m_portal.admin(QStringLiteral("unavailable=0")));
    }
};

QTEST_MAIN(TestNavigationRoad)
#include "tst_NavigationRoad.moc"
