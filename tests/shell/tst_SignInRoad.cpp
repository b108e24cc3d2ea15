// The sign-in road over the real stack: the container built from the app's
// configuration, the facade, command, delegate and remoting client, against
// the demo portal started on a loopback port with a data set of its own, and
// an analytics collector on another.

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/SessionConfig.h"
#include "domain/messages/ApplicationMessage.h"
#include "domain/model/RecordClasses.h"
#include "domain/model/user/UserSession.h"
#include "e2e/PortalProcess.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/container/Container.h"
#include "platform/i18n/ResourceManager.h"
#include "platform/remoting/HttpTransport.h"
#include "platform/runtime/AppSettings.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/MemorySecureStore.h"
#include "shell/application/AppConfig.h"
#include "shell/nimbiutils/ConstantUtils.h"
#include "shell/theme/NimbiColorUtils.h"
#include "shell/theme/NimbiIconFactory.h"
#include "support/LocalCollector.h"

using namespace nimbi;
using shell::LoginPM;
using shell::SharedObjectManager;

namespace {

const QString TOVAL_USER = QStringLiteral("road.toval");
const QString TOVAL_PASSWORD = QStringLiteral("Road-Toval-7");
const QString PELLA_USER = QStringLiteral("road.pella");
const QString PELLA_PASSWORD = QStringLiteral("Road-Pella-7");

}  // namespace

class TestSignInRoad : public QObject {
    Q_OBJECT

    e2e::PortalProcess m_portal;
    LocalCollector m_collector;
    QTemporaryDir m_dir;
    amf::ClassRegistry m_registry;
    storage::MemorySecureStore m_secure;
    std::unique_ptr<shell::WithSessionObjects<shell::AppConfig>> m_config;
    std::unique_ptr<container::Container> m_container;
    LoginPM* m_pm = nullptr;
    shell::UserInfos* m_userInfos = nullptr;
    storage::LocalStore* m_store = nullptr;
    // What "application_userLogged" found when it arrived.
    QStringList m_brandsWhenLogged;

    bool signIn(const QString& user, const QString& password, const QString& locale,
                bool remember) {
        m_pm->login(user, password, locale, remember);
        if (m_pm->currentLoginState() != LoginPM::STATE_LOGGING) return false;
        return QTest::qWaitFor([this] { return !m_pm->isRunningLogin(); }, 30000);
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
        // "http://127.0.0.1:PORT/velmar/messagebroker/amf" as the app's settings.
        const QUrl endpoint(m_portal.url());
        auto& settings = runtime::AppSettings::instance();
        settings.clear();
        const QString service = QStringLiteral("service");
        settings.setValue(service, QStringLiteral("host"),
                          QStringLiteral("http://127.0.0.1:%1").arg(endpoint.port()));
        settings.setValue(service, QStringLiteral("context"), QStringLiteral("velmar"));
        settings.setValue(service, QStringLiteral("endpoint"), QStringLiteral("messagebroker/amf"));
        settings.setValue(service, QStringLiteral("channelId"), QStringLiteral("my-amf"));
        settings.setValue(service, QStringLiteral("pollingEnabled"), QStringLiteral("false"));
        for (const char* d : {"userService", "expeditionService", "suiviExpeditionService",
                              "informationService", "emailService"})
            settings.setValue(QStringLiteral("destinations"), QString::fromLatin1(d),
                              QString::fromLatin1(d));
        settings.setValue(QStringLiteral("analytics"), QStringLiteral("collectorUrl"),
                          m_collector.url().toString());

        // The app's records, with the alias under which this portal sends the session.
        domain::RecordClasses::registerAll(m_registry);
        m_registry.setAlias(QStringLiteral("UserSession"),
                            QStringLiteral("com.velmar.e2e.UserSession"));
        remoting::HttpTransport::instance().resetSession();
        remoting::HttpTransport::instance().setClassRegistry(&m_registry);

        storage::LocalStore::setStorageDirectory(m_dir.path());
        storage::SecureStore::setDefaultStore(&m_secure);
        shell::NimbiColorUtils::getInstance()->setCurrentBrand(QStringLiteral("PELLA"));

        m_config = std::make_unique<shell::WithSessionObjects<shell::AppConfig>>(settings);
        m_container = std::make_unique<container::Container>();
        m_container->setStoreFile(m_dir.filePath(QStringLiteral("container.ini")));
        m_container->build(*m_config);
        m_pm = m_container->get<LoginPM>();
        m_userInfos = m_container->get<shell::UserInfos>();
        QVERIFY(m_pm && m_userInfos && m_pm->som && m_pm->tracker);
        m_store = &m_pm->som->store();
        QCOMPARE(m_pm->tracker->propertyId(), shell::TrackerConstants::WEB_ID_LOCAL());
        m_container->bindMessageHandler(
            this, {domain::ApplicationMessage::USER_LOGGED}, [this](framework::CG3Event&) {
                m_brandsWhenLogged.append(shell::NimbiColorUtils::getInstance()->currentBrand() +
                                          u'/' +
                                          shell::NimbiIconFactory::getInstance()->currentBrand());
            });
    }

    void cleanupTestCase() {
        m_container.reset();
        m_config.reset();
        remoting::HttpTransport::instance().setClassRegistry(nullptr);
        storage::SecureStore::setDefaultStore(nullptr);
        m_portal.stop();
    }

    void cleanup() { QVERIFY(m_portal.admin(QStringLiteral("clear=1"))); }

    // Remember on: the session is held, the credentials are kept (password in
    // the secure store only), the theme is the user's before anyone hears of
    // the sign-in, and the sign-in event reaches the collector.
    void signInRemembered() {
        m_collector.hits.clear();
        QSignalSpy saved(m_pm->som, &SharedObjectManager::credentialsSaved);
        QVERIFY(signIn(TOVAL_USER, TOVAL_PASSWORD, QStringLiteral("it_IT"), true));
        QCOMPARE(m_pm->currentLoginState(), LoginPM::STATE_LOGGUED);
        auto session = m_userInfos->currentUserSession();
        QVERIFY(session);
        QCOMPARE(session->identifiant(), TOVAL_USER);
        QCOMPARE(m_userInfos->currentLanguage(), QStringLiteral("it_IT"));
        QCOMPARE(m_brandsWhenLogged, QStringList{QStringLiteral("TOVAL/TOVAL")});

        QCOMPARE(m_store->value(SharedObjectManager::LOGIN_KEY).toString(), TOVAL_USER);
        QCOMPARE(m_store->value(SharedObjectManager::LANGAGE_KEY).toString(),
                 QStringLiteral("it_IT"));
        QCOMPARE(m_store->value(SharedObjectManager::BRANDNAME_KEY).toString(),
                 QStringLiteral("TOVAL"));
        QVERIFY(saved.count() == 1 || saved.wait());
        QCOMPARE(m_secure.entries(), (QHash<QString, QString>{{TOVAL_USER, TOVAL_PASSWORD}}));

        QTRY_COMPARE(m_collector.hits.size(), 1);
        QCOMPARE(m_collector.hits[0].at("ec"), QStringLiteral("Login"));
        QCOMPARE(m_collector.hits[0].at("el"), TOVAL_USER);
        QVERIFY(!m_collector.rawBodies[0].contains(TOVAL_PASSWORD.toUtf8()));
    }

    // Another user without remember-me: the store is emptied and the first
    // user's password is gone; the theme follows the new brand.
    void signInForgotten() {
        m_brandsWhenLogged.clear();
        QSignalSpy saved(m_pm->som, &SharedObjectManager::credentialsSaved);
        QVERIFY(signIn(PELLA_USER, PELLA_PASSWORD, QStringLiteral("fr_FR"), false));
        QCOMPARE(m_pm->currentLoginState(), LoginPM::STATE_LOGGUED);
        QCOMPARE(m_brandsWhenLogged, QStringList{QStringLiteral("PELLA/PELLA")});
        QVERIFY(m_store->isEmpty());
        QVERIFY(saved.count() == 1 || saved.wait());
        QVERIFY(m_secure.entries().isEmpty());
    }

    // A refused password: the fault state with a text, no session, nothing
    // remembered changes. An unavailable server: no session, no fault state.
    void faultState() {
        m_store->setValue(SharedObjectManager::LOGIN_KEY, PELLA_USER);
        QVERIFY(signIn(PELLA_USER, QStringLiteral("wrong"), QStringLiteral("fr_FR"), true));
        QCOMPARE(m_pm->currentLoginState(), LoginPM::STATE_LOGIN_FAULT);
        QCOMPARE(m_pm->currentErrorMessage(), QStringLiteral("Invalid login or password"));
        QVERIFY(m_userInfos->currentUserSession().isNull());
        QCOMPARE(m_store->value(SharedObjectManager::LOGIN_KEY).toString(), PELLA_USER);

        QVERIFY(signIn(PELLA_USER, PELLA_PASSWORD, QStringLiteral("fr_FR"), true));
        QVERIFY(m_userInfos->currentUserSession());
        QVERIFY(m_portal.admin(QStringLiteral("unavailable=30")));
        QVERIFY(signIn(PELLA_USER, PELLA_PASSWORD, QStringLiteral("fr_FR"), true));
        // An unavailable server is the server-error pop-up's to report: the
        // sign-in screen gets no fault state of its own, so no second pop-up.
        QCOMPARE(m_pm->currentLoginState(), LoginPM::STATE_NORMAL);
        QVERIFY(!m_pm->isRunningLogin());
        QVERIFY(m_userInfos->currentUserSession().isNull());
    }
};

QTEST_MAIN(TestSignInRoad)
#include "tst_SignInRoad.moc"
