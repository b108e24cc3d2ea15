/*
 * Drives the sign-in model through login, loginResult and loginFault and checks what it leaves in
 * the session holder, the stores, the theme and the analytics. Before each test init builds a new
 * model with its collaborators and puts the shared singletons back to a known brand. Requests land
 * in m_requests and announcements in m_announced, the latter with the brand and state of that
 * moment, so the order of steps can be checked afterwards. A test calls login first and hands the
 * recorded request back with the answer, as its context carries the language and the remember-me
 * choice.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "domain/commands/UserServiceFacade.h"
#include "domain/messages/ApplicationMessage.h"
#include "domain/messages/UserServiceMessage.h"
#include "platform/i18n/ResourceManager.h"
#include "platform/remoting/Fault.h"
#include "platform/storage/MemorySecureStore.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/nimbiutils/ConstantUtils.h"
#include "shell/theme/NimbiColorUtils.h"
#include "shell/theme/NimbiIconFactory.h"
#include "shell/views/pms/LoginPM.h"
#include "support/LocalCollector.h"

using namespace nimbi;
using shell::LoginPM;

namespace {

QString t(const char* key) {
    return i18n::ResourceManager::getInstance()->getString(QString::fromLatin1(key));
}

// Just the code varies; the detail is fixed, so a row that words the connection has status 503 and
// a session id to mask.
remoting::Fault channelFault(const QString& code) {
    remoting::ChannelFaultEvent event;
    event.faultCode = code;
    event.faultDetail = QStringLiteral("HTTP: Status 503: url: 'http://h.example/a;jsessionid=S1'");
    remoting::Fault fault;
    fault.faultCode = code;
    fault.rootCause = QVariant::fromValue(event);
    return fault;
}

}  // namespace

// The sign-in model with its real collaborators, but for the request: the
// facade's dispatch function records the message instead of running it, and
// the test hands the model its answer as the container would.
class TestLoginPM : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    LocalCollector m_collector;
    // Members are destroyed in reverse order, so at the end the model goes before the tracker,
    // session holder and manager it points to, and the manager before the secure store it was
    // given. Keep this order when adding members.
    std::unique_ptr<storage::MemorySecureStore> m_secure;
    std::unique_ptr<shell::SharedObjectManager> m_som;
    std::unique_ptr<shell::UserInfos> m_userInfos;
    std::unique_ptr<analytics::AnalyticsTracker> m_tracker;
    std::unique_ptr<LoginPM> m_pm;
    QList<framework::TarvelNotificationPtr> m_requests;
    QList<framework::TarvelNotificationPtr> m_announced;
    // Both values are taken inside the dispatcher call. When loginResult has returned the state
    // has already moved on, so they could not be read then.
    QString m_brandWhenAnnounced;
    QString m_stateWhenAnnounced;

    // Gives null when nothing was requested, and also when the last message is of another type, as
    // the cast then fails.
    QSharedPointer<domain::UserServiceMessage> lastRequest() const {
        return m_requests.isEmpty() ? nullptr
                                    : m_requests.last().dynamicCast<domain::UserServiceMessage>();
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // Has to come before the first getLocal in init, so that the store lives in the temporary
        // directory and not among the user's own settings.
        storage::LocalStore::setStorageDirectory(m_dir.path());
        i18n::ResourceManager::getInstance()->setLocale(QStringLiteral("en_US"));
        // The facade is a singleton, so setting its function once serves the tests of this class.
        domain::UserServiceFacade::getInstance()->dispatch =
            [this](const framework::TarvelNotificationPtr& m) { m_requests.append(m); };
    }

    void init() {
        auto store = storage::LocalStore::getLocal(shell::ConstantUtils::SHARED_OBJECT_NAME);
        // The tests share one directory and one store name; without this, credentials remembered
        // by one test would be found by the next.
        store->clear();
        m_secure = std::make_unique<storage::MemorySecureStore>();
        m_som = std::make_unique<shell::SharedObjectManager>(store, m_secure.get());
        m_userInfos = std::make_unique<shell::UserInfos>();
        m_tracker = std::make_unique<analytics::AnalyticsTracker>(QStringLiteral("NB-T"),
                                                                  m_collector.url());
        m_pm = std::make_unique<LoginPM>();
        // The collaborators are plain pointers set by hand, in place of the container's injection.
        m_pm->userInfos = m_userInfos.get();
        m_pm->som = m_som.get();
        m_pm->tracker = m_tracker.get();
        m_pm->dispatcher = [this](const framework::TarvelNotificationPtr& m) {
            m_announced.append(m);
            m_brandWhenAnnounced = shell::NimbiColorUtils::getInstance()->currentBrand();
            m_stateWhenAnnounced = m_pm->currentLoginState();
        };
        // The lists live as long as the test object. Entries of the previous test would upset the
        // checks on their size.
        m_requests.clear();
        m_announced.clear();
        m_collector.hits.clear();
        // The brand objects are singletons too and keep the last value. Starting from PELLA makes
        // the change to TOVAL in resultOpensTheSession visible.
        shell::NimbiColorUtils::getInstance()->setCurrentBrand(QStringLiteral("PELLA"));
        shell::NimbiIconFactory::getInstance()->setCurrentBrand(QStringLiteral("PELLA"));
    }

    // Each row leaves one field empty and fills the other, so either one alone must stop the
    // sign-in.
    void emptyFieldsSendNothing_data() {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::newRow("no password") << "u"
                                     << "";
        QTest::newRow("no user name") << ""
                                      << "p";
    }
    void emptyFieldsSendNothing() {
        QFETCH(QString, username);
        QFETCH(QString, password);
        m_pm->login(username, password, QStringLiteral("fr_FR"), true);
        QCOMPARE(m_pm->currentLoginState(), LoginPM::STATE_INVALID_LOGIN);
        QCOMPARE(m_pm->currentErrorMessage(), t("LOGIN_ERROR_FIELDS"));
        // The refusal happens inside login itself, so the busy flag must not be left on: no answer
        // will come to clear it.
        QVERIFY(!m_pm->isRunningLogin());
        QVERIFY(m_requests.isEmpty());
    }

    // The request: two-letter language, is-mobile flag, the form as context;
    // blanks are not trimmed, and a second call sends a second request.
    void loginSendsTheRequest() {
        // Connected before the call to catch the change. One emission is expected, to true, since
        // no answer is given in this test.
        QSignalSpy running(m_pm.get(), &LoginPM::isRunningLoginChanged);
        // A single blank passes as a user name, because the check is for an empty string.
        m_pm->login(QStringLiteral(" "), QStringLiteral("pw"), QStringLiteral("es_ES"), true);
        QCOMPARE(m_pm->currentLoginState(), LoginPM::STATE_LOGGING);
        QVERIFY(m_pm->isRunningLogin());
        QCOMPARE(running.count(), 1);
        auto request = lastRequest();
        QVERIFY(request);
        QCOMPARE(request->name(), QStringLiteral("UserService_login"));
        const QVariantList params = request->parameters().toList();
        QCOMPARE(params.size(), 4);
        QCOMPARE(params[0].toString(), QStringLiteral(" "));
        // The server gets "es", cut from "es_ES", while the context below keeps the full locale
        // for use when the answer comes.
        QCOMPARE(params[2].toString(), QStringLiteral("es"));
        const QVariantMap context = request->context().toMap();
        QCOMPARE(context.value(LoginPM::CONTEXT_LANGUAGE).toString(), QStringLiteral("es_ES"));
        QCOMPARE(context.value(LoginPM::CONTEXT_REMEMBER_ME).toBool(), true);
        m_pm->login(QStringLiteral("u"), QStringLiteral("pw"), QStringLiteral("fr_FR"), false);
        QCOMPARE(m_requests.size(), 2);
    }

    // The answer, in order: session, locale and credentials, theme, busy flag,
    // "application_userLogged", analytics, "loggued".
    void resultOpensTheSession() {
        m_pm->login(QStringLiteral("alice"), QStringLiteral("Secret-pw"), QStringLiteral("es_ES"),
                    true);
        auto session = QSharedPointer<domain::UserSession>::create();
        session->setCodeMarque(QStringLiteral("TOVAL"));
        // The spy is in place before the answer is given, so an early emission would be recorded
        // and not lost.
        QSignalSpy saved(m_som.get(), &shell::SharedObjectManager::credentialsSaved);
        m_pm->loginResult(session, lastRequest());

        QCOMPARE(m_userInfos->currentUserSession(), session);
        QCOMPARE(m_userInfos->currentLanguage(), QStringLiteral("es_ES"));
        QCOMPARE(m_announced.size(), 1);
        QCOMPARE(m_announced[0]->name(), domain::ApplicationMessage::USER_LOGGED);
        // The theme is switched before the announcement, so whoever reacts to it already sees the
        // new brand.
        QCOMPARE(m_brandWhenAnnounced, QStringLiteral("TOVAL"));
        QCOMPARE(shell::NimbiIconFactory::getInstance()->currentBrand(), QStringLiteral("TOVAL"));
        // The state was still "logging" while listeners ran and moves on after they return.
        QCOMPARE(m_stateWhenAnnounced, LoginPM::STATE_LOGGING);
        QCOMPARE(m_pm->currentLoginState(), LoginPM::STATE_LOGGUED);
        QVERIFY(!m_pm->isRunningLogin());

        QCOMPARE(m_som->store().value(shell::SharedObjectManager::LANGAGE_KEY).toString(),
                 QStringLiteral("es_ES"));
        QCOMPARE(m_som->restoreBrandname(), QStringLiteral("TOVAL"));
        // wait() needs a new emission while it runs, so this also shows that the password is saved
        // after loginResult has returned. The secure store may be read from here on.
        QVERIFY(saved.wait());
        QCOMPARE(m_secure->entries().value(QStringLiteral("alice")), QStringLiteral("Secret-pw"));

        // The hit travels to the collector over the event loop, hence the retrying comparison.
        QTRY_COMPARE(m_collector.hits.size(), 1);
        const auto& hit = m_collector.hits[0];
        QCOMPARE(hit.at("ec"), QStringLiteral("Login"));
        QCOMPARE(hit.at("ea"), QStringLiteral("login"));
        QCOMPARE(hit.at("el"), QStringLiteral("alice"));
        // The raw body is searched as well as the parsed fields, so the password cannot hide in a
        // field not looked at above.
        QVERIFY(!m_collector.rawBodies[0].contains("Secret"));
    }

    void rememberOffForgets() {
        // Something other than credentials is set first: with remember-me off the store must end
        // up with no entry whatever.
        m_som->setIsNotified(shell::SharedObjectManager::INFO_PRO_IS_NOTIFIED, false);
        m_pm->login(QStringLiteral("bob"), QStringLiteral("pw"), QStringLiteral("fr_FR"), false);
        m_pm->loginResult(QSharedPointer<domain::UserSession>::create(), lastRequest());
        QVERIFY(m_som->store().isEmpty());
        QCOMPARE(m_pm->currentLoginState(), LoginPM::STATE_LOGGUED);
    }

    // A password the device cannot keep (a keychain that refuses, or whose
    // prompt nobody answers) is told once per run, and only for remember-me.
    void passwordNotKeptIsToldOnce_data() {
        QTest::addColumn<bool>("answering");
        QTest::newRow("keychain unavailable") << true;
        QTest::newRow("keychain never answers") << false;
    }
    void passwordNotKeptIsToldOnce() {
        QFETCH(bool, answering);
        // One column drives both switches. With true the keychain answers at once and refuses;
        // with false it is available but stays silent, and the time limit has to end the save.
        m_secure->setUnavailable(answering);
        m_secure->setAnswering(answering);
        // Kept well below the 2000 ms waited for further down, so that the silent keychain is
        // given up on while the test still waits.
        m_secure->setTimeLimit(std::chrono::milliseconds(200));
        QSignalSpy notice(m_pm.get(), &LoginPM::currentNoticeChanged);
        QSignalSpy saved(m_som.get(), &shell::SharedObjectManager::credentialsSaved);
        const auto signIn = [this](bool remember) {
            m_pm->login(QStringLiteral("carol"), QStringLiteral("c-pw"), QStringLiteral("fr_FR"),
                        remember);
            m_pm->loginResult(QSharedPointer<domain::UserSession>::create(), lastRequest());
        };
        signIn(true);
        QVERIFY(saved.wait(2000));
        // The signal's first argument tells whether the password was kept.
        QCOMPARE(saved.last().first().toBool(), false);
        QCOMPARE(m_pm->currentNotice(), t("LOGIN_PASSWORD_NOT_KEPT"));
        // Setting the notice is the first change and dismissing it the second. The count is still
        // 2 after the next sign-in, which proves that no notice came and went in between.
        QCOMPARE(notice.count(), 1);
        m_pm->dismissNotice();
        QVERIFY(m_pm->currentNotice().isEmpty());
        // Signed in again in the same run: nothing more is said.
        signIn(true);
        QVERIFY(saved.wait(2000));
        QCOMPARE(notice.count(), 2);
        QVERIFY(m_pm->currentNotice().isEmpty());
        m_secure->setUnavailable(false);
        m_secure->setAnswering(true);
    }

    // Forgetting a remembered user whose password cannot be removed is no
    // password left unkept: nothing is told.
    void passwordNotKeptNeedsRememberMe() {
        // Makes "dan" a remembered user before the sign-in, so that turning remember-me off has a
        // password to remove.
        m_som->store().setValue(shell::SharedObjectManager::LOGIN_KEY, QStringLiteral("dan"));
        m_secure->setUnavailable(true);
        QSignalSpy saved(m_som.get(), &shell::SharedObjectManager::credentialsSaved);
        m_pm->login(QStringLiteral("dan"), QStringLiteral("d-pw"), QStringLiteral("fr_FR"), false);
        m_pm->loginResult(QSharedPointer<domain::UserSession>::create(), lastRequest());
        QVERIFY(saved.wait(2000));
        // The save reports failure just as in the test above; what keeps the notice away is that
        // remember-me was off.
        QCOMPARE(saved.last().first().toBool(), false);
        QVERIFY(m_pm->currentNotice().isEmpty());
        m_secure->setUnavailable(false);
    }

    // An empty answer opens no session: a failed sign-in with its pop-up text,
    // nothing announced, nothing remembered.
    void emptyAnswerIsAFailedSignIn() {
        m_pm->login(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("fr_FR"), true);
        // The braces make a null session pointer.
        m_pm->loginResult({}, lastRequest());
        QCOMPARE(m_pm->currentLoginState(), LoginPM::STATE_LOGIN_FAULT);
        QCOMPARE(m_pm->currentErrorMessage(), t("ERROR_UNKNOWN"));
        QVERIFY(!m_pm->isRunningLogin());
        QVERIFY(m_announced.isEmpty());
        QVERIFY(m_userInfos->currentUserSession().isNull());
        // Remember-me was on, yet nothing is stored: the credentials are kept once a session has
        // come, not when the request is sent.
        QVERIFY(m_som->store().isEmpty());
    }

    // A fault after an earlier success clears the session; the text comes
    // from the fault wording, masked, and is never empty.
    void faultShowsTheWordedText_data() {
        QTest::addColumn<QVariant>("fault");
        QTest::addColumn<QString>("expected");
        QTest::newRow("connection fault")
            << QVariant::fromValue(channelFault(QStringLiteral("Channel.Call.Failed")))
            << t("ERROR_UNABLE_TO_CONNECT") +
                   QStringLiteral("\nhttp://h.example/a;jsessionid=***") + QStringLiteral("\n\n") +
                   t("ERROR_HTTP_CODE") + QStringLiteral("503");
        // ErrorManager returns an empty text for this code, and the model puts its own fallback in
        // its place.
        QTest::newRow("fault that words to nothing")
            << QVariant::fromValue(channelFault(QStringLiteral("Channel.Security.Error")))
            << t("ERROR_UNKNOWN");
        // A plain string in the variant does not convert to a fault and must not lead to an empty
        // message.
        QTest::newRow("not a remoting fault")
            << QVariant(QStringLiteral("odd")) << t("ERROR_UNKNOWN");
    }
    void faultShowsTheWordedText() {
        QFETCH(QVariant, fault);
        QFETCH(QString, expected);
        // The first round succeeds, which sets a session and remembers "u". Without it the null
        // session below would prove nothing, as it would never have been set.
        m_pm->login(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("fr_FR"), true);
        m_pm->loginResult(QSharedPointer<domain::UserSession>::create(), lastRequest());
        m_pm->login(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("fr_FR"), true);
        m_pm->loginFault(fault, lastRequest());
        QCOMPARE(m_pm->currentLoginState(), LoginPM::STATE_LOGIN_FAULT);
        QCOMPARE(m_pm->currentErrorMessage(), expected);
        QVERIFY(!m_pm->isRunningLogin());
        QVERIFY(m_userInfos->currentUserSession().isNull());
        // The remembered credentials stay as they were.
        QCOMPARE(m_som->store().value(shell::SharedObjectManager::LOGIN_KEY).toString(),
                 QStringLiteral("u"));
    }
};

QTEST_MAIN(TestLoginPM)
#include "tst_LoginPM.moc"
