// The five list models through the container, the commands, the delegates and the
// remoting client, against the demo portal and its data set.

#include "domain/model/RecordClasses.h"
#include "domain/model/filters/ExpeditionFilter.h"
#include "e2e/PortalProcess.h"
#include "information/pms/InfoDestiPM.h"
#include "information/pms/InfoProPM.h"
#include "information/pms/InfoReseauPM.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/remoting/HttpTransport.h"
#include "shell/views/pms/LoginPM.h"
#include "support/ModelHarness.h"
#include "tracking/pms/ExpeditionPM.h"
#include "tracking/pms/SuiviExpeditionPM.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace harness;
using nimbi::remoting::HttpTransport;

// Runs the list models against a demo portal that it starts itself, with the HTTP client in
// between. initTestCase starts the portal, points the settings at its port and gives HttpTransport
// the class registry, and the tests depend on all three. Each test signs in through LoginPM, which
// sets off the models' first requests, and waits on their running flags before it reads a list.
// The settings and the temporary directory are shared by the harnesses, so what one run stores
// there the next one finds.
class TestListModelsE2e : public QObject {
    Q_OBJECT

    e2e::PortalProcess portal_;
    runtime::AppSettings settings_;
    amf::ClassRegistry registry_;
    QList<QPair<QString, QString>> users_;  // login, password
    QTemporaryDir dir_;

    // Signs in through the sign-in model, which holds the session and tells the models.
    QSharedPointer<domain::UserSession> signIn(Harness& h, int user) {
        // Signing in is asynchronous, so the session is awaited for up to 20 seconds. A timeout
        // gives a null pointer for the caller to check, since QVERIFY cannot be used in a function
        // that returns a value.
        h.get<shell::LoginPM>()->login(users_[user].first, users_[user].second,
                                       QStringLiteral("fr_FR"), false);
        if (!QTest::qWaitFor([&] { return !h.userInfos()->currentUserSession().isNull(); }, 20000))
            return {};
        return h.userInfos()->currentUserSession();
    }

private slots:
    void initTestCase() {
        const QString source = qEnvironmentVariable("NIMBI_SOURCE_DIR");
        const QString data = source + QStringLiteral("/tools/demo-portal/data/demo.json");
        QFile file(data);
        QVERIFY(file.open(QIODevice::ReadOnly));
        for (const QJsonValue& u :
             QJsonDocument::fromJson(file.readAll())[QLatin1String("users")].toArray())
            users_.append(
                {u[QLatin1String("login")].toString(), u[QLatin1String("password")].toString()});
        // The tests take users 0 and 1, read from the same file the portal is started with, so it
        // knows their logins.
        QVERIFY(users_.size() >= 2);
        const QString ini = source + QStringLiteral("/config/nimbi.ini");
        QVERIFY(portal_.start({QStringLiteral("--settings"), ini, QStringLiteral("--data"), data}));
        QVERIFY(settings_.load(ini));
        const QUrl url(portal_.url());
        // The port is known only once the portal runs. It is set after load, which would otherwise
        // put the host from the file back.
        settings_.setValue(QStringLiteral("service"), QStringLiteral("host"),
                           QStringLiteral("http://127.0.0.1:%1").arg(url.port()));
        domain::RecordClasses::registerAll(registry_);
        QVERIFY(domain::RecordClasses::applyAliases(registry_, settings_).isEmpty());
        HttpTransport::instance().resetSession();
        // HttpTransport is one object for the whole process and gets a bare pointer here;
        // cleanupTestCase takes it back before registry_ goes with the test object.
        HttpTransport::instance().setClassRegistry(&registry_);
    }

    void cleanupTestCase() {
        HttpTransport::instance().setClassRegistry(nullptr);
        // No user's password may appear in what the portal printed during the tests.
        for (const auto& u : std::as_const(users_))
            QVERIFY(!portal_.output().contains(u.second.toUtf8()));
        portal_.stop();
    }

    void signInFillsEveryList() {
        Harness h(dir_.path(), false, &settings_);
        auto* suivi = h.get<tracking::SuiviExpeditionPM>();
        auto* infoPro = h.get<information::InfoProPM>();
        auto* desti = h.get<information::InfoDestiPM>();
        auto* reseau = h.get<information::InfoReseauPM>();
        const auto session = signIn(h, 0);
        QVERIFY(session);
        // User 0 has the right that the info pro model depends on; without it that model stays
        // idle.
        QVERIFY(session->isDirectAno());
        QTRY_VERIFY_WITH_TIMEOUT(
            !suivi->isRunningSearchExpeditionsEnCours() && !infoPro->isRunningSearchInfoPro() &&
                !desti->isRunningSearchInfoDesti() && !reseau->isRunningSearchInformation(),
            20000);
        QVERIFY(!refuniexps(suivi->listExpeEnCours()).isEmpty());
        for (auto* e : domain::field::recordsOf<domain::Expedition>(suivi->listExpeEnCours()))
            QVERIFY(!e->libelleEtat().isEmpty());
        QVERIFY(domain::field::items(reseau->listReseau()).size() > 0);
        // Only validity is asked here: unlike the two lists before it, this one may be empty.
        QVERIFY(desti->listDesti().isValid());
        // The counters: info pro set from the server's count, the two others after each answer.
        QStringList views;
        QTRY_VERIFY_WITH_TIMEOUT(h.counts.size() >= 3, 20000);
        for (const auto& c : h.counts) views << c->viewID();
        QVERIFY(views.contains(information::InfoProPM::VIEW_ID));
        QVERIFY(views.contains(information::InfoDestiPM::VIEW_ID));
        QVERIFY(views.contains(information::InfoReseauPM::VIEW_ID));

        // A search through the results model, then its notices.
        auto* search = h.get<tracking::ExpeditionPM>();
        auto filter = QSharedPointer<domain::ExpeditionFilter>::create();
        filter->setStartDate(QDateTime::currentDateTime().addYears(-5));
        filter->setEndDate(QDateTime::currentDateTime());
        search->searchExpeditions(filter);
        QTRY_COMPARE_WITH_TIMEOUT(search->currentSearchState(),
                                  tracking::ExpeditionPM::STATE_RESULT, 20000);
        const QList<double> found = refuniexps(search->listExpe());
        QVERIFY(!found.isEmpty());
        // findSuiviExpeNotif asks about the shipment in this field, so it is set first, from a
        // result just found.
        search->currentRefuniexp = found.first();
        search->setListSuiviNotif(QVariantList());
        search->findSuiviExpeNotif();
        QTRY_VERIFY_WITH_TIMEOUT(!search->isRunningExpeResultNotif(), 20000);
        QVERIFY(search->listSuiviNotif().isValid());

        h.signOff();
        QVERIFY(refuniexps(suivi->listExpeEnCours()).isEmpty());
        QVERIFY(search->currentFilter().isNull());
    }

    void aBrokenAnswerKeepsTheList() {
        Harness h(dir_.path(), false, &settings_);
        auto* suivi = h.get<tracking::SuiviExpeditionPM>();
        QVERIFY(signIn(h, 0));
        QTRY_VERIFY_WITH_TIMEOUT(!suivi->isRunningSearchExpeditionsEnCours(), 20000);
        const QList<double> before = refuniexps(suivi->listExpeEnCours());
        // An empty list would compare equal below even if the broken answer had cleared it.
        QVERIFY(!before.isEmpty());
        QTest::qWait(300);  // let the other models' first requests end
        QVERIFY(portal_.admin(QStringLiteral("malformed=1")));
        suivi->searchExpeditionsEnCours();
        // The wait has to end although the answer cannot be read; a flag left running would time
        // out here.
        QTRY_VERIFY_WITH_TIMEOUT(!suivi->isRunningSearchExpeditionsEnCours(), 20000);
        QCOMPARE(refuniexps(suivi->listExpeEnCours()), before);
        h.signOff();
    }

    void theKindFollowsTheNextRun() {
        {
            // The inner block ends this first run before the second harness opens on the same
            // directory, where the kind was stored.
            Harness h(dir_.path(), false, &settings_);
            h.get<tracking::SuiviExpeditionPM>()->setCurrentAffineValue(QStringLiteral("ENL"));
        }
        Harness h(dir_.path(), false, &settings_);
        auto* suivi = h.get<tracking::SuiviExpeditionPM>();
        // Checked before sign-in, so the kind can only come from the run before.
        QVERIFY(suivi->isAffineEnl());
        QVERIFY(signIn(h, 1));
        QTRY_VERIFY_WITH_TIMEOUT(!suivi->isRunningSearchExpeditionsEnCours(), 20000);
        // NaN is the one double value that is not equal to itself, so the comparison fails just
        // for an id that is NaN.
        for (auto* e : domain::field::recordsOf<domain::Expedition>(suivi->listExpeEnCours()))
            QVERIFY(e->refuniexp() == e->refuniexp());  // real records, not placeholders
        // This user has no direct-anomaly right: the info pro model stays idle.
        QVERIFY(!h.get<information::InfoProPM>()->isLogged());
        h.signOff();
    }
};

QTEST_GUILESS_MAIN(TestListModelsE2e)
#include "tst_ListModelsE2e.moc"
