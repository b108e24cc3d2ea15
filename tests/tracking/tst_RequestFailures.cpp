// What a failed request does in the list models, through the container with the
// navigation objects and a fake remote layer: a lost session or an unavailable server
// signs the user off whatever request meets it, once; any other failure leaves the
// list as it was, flagged, never as an empty answer; a sign-off leaves no credentials
// in the filters the models still keep.

#include "app/NavigationConfig.h"
#include "domain/model/filters/ExpeditionFilter.h"
#include "information/pms/InfoDestiPM.h"
#include "information/pms/InfoProPM.h"
#include "information/pms/InfoReseauPM.h"
#include "shell/Nimbi.h"
#include "support/ModelHarness.h"
#include "tracking/pms/ExpeditionPM.h"
#include "tracking/pms/SuiviExpeditionPM.h"

#include <functional>

using namespace harness;
using nimbi::information::InfoDestiPM;
using nimbi::information::InfoProPM;
using nimbi::information::InfoReseauPM;
using nimbi::tracking::ExpeditionPM;
using nimbi::tracking::SuiviExpeditionPM;
using A = domain::ApplicationMessage;

using AppHarness = BasicHarness<shell::WithNavigationObjects<Config>>;

namespace {

// One request of a list model, sent the way a screen or the model itself sends it,
// and the way it is sent again (a pull, a tick, a new search) when that differs.
struct Request {
    QString selector;
    std::function<void(AppHarness&)> send;
    std::function<void(AppHarness&)> again = {};
    void retry(AppHarness& h) const { (again ? again : send)(h); }
};

QMap<QString, Request> requests() {
    auto search = [](AppHarness& h) {
        h.get<ExpeditionPM>()->searchExpeditions(
            QSharedPointer<domain::ExpeditionFilter>::create());
    };
    return {
        {"current shipments",
         {M::ExpeditionService_findAllByFilterDTOSuivi,
          [](AppHarness& h) { h.get<SuiviExpeditionPM>()->searchExpeditionsEnCours(); }}},
        {"current pick-ups (kind changed)",
         {M::ExpeditionService_findEnlevementsHorsSiteByFilterDTOSuivi,
          [](AppHarness& h) {
              h.get<SuiviExpeditionPM>()->setCurrentAffineValue(QStringLiteral("ENL"));
          },
          [](AppHarness& h) { h.get<SuiviExpeditionPM>()->searchExpeditionsEnCours(); }}},
        {"own current shipments (kind changed)",
         {M::ExpeditionService_findMesExpeditionsByFilterDTOSuivi,
          [](AppHarness& h) {
              h.get<SuiviExpeditionPM>()->setCurrentAffineValue(QStringLiteral("EXP"));
          }}},
        {"notices of a current shipment",
         {M::SuiviExpeditionService_findInfoDestiSuivi,
          [](AppHarness& h) { h.get<SuiviExpeditionPM>()->findSuiviExpeNotif(); }}},
        {"search", {M::ExpeditionService_findAllByFilterDTOResult, search}},
        {"search of pick-ups",
         {M::ExpeditionService_findEnlevementsHorsSiteByFilterDTOResult,
          [search](AppHarness& h) {
              h.get<ExpeditionPM>()->setCurrentAffineValue(QStringLiteral("ENL"));
              search(h);
          }}},
        {"notices of a result (type changed)",
         {M::SuiviExpeditionService_findInfoDestiResult,
          [](AppHarness& h) { h.get<ExpeditionPM>()->setCurrentTypeInfo(QStringLiteral("EXPE")); },
          [](AppHarness& h) { h.get<ExpeditionPM>()->findSuiviExpeNotif(); }}},
        {"info pro",
         {M::ExpeditionService_findAllByFilterDTOInfoPro,
          [](AppHarness& h) { h.get<InfoProPM>()->refreshInfoPro(); }}},
        {"info pro count",
         {M::ExpeditionService_countInfoPro,
          [](AppHarness& h) { h.get<InfoProPM>()->refreshInfoPro(); }}},
        {"info pro notices (type changed)",
         {M::SuiviExpeditionService_findInfoDestiResult,
          [](AppHarness& h) { h.get<InfoProPM>()->setCurrentTypeInfo(QStringLiteral("ALL")); },
          [](AppHarness& h) { h.get<InfoProPM>()->findInfoProNotif(); }}},
        {"consignee notices (type changed)",
         {M::SuiviExpeditionService_findInfoDesti,
          [](AppHarness& h) { h.get<InfoDestiPM>()->setCurrentTypeInfo(QStringLiteral("EXPE")); },
          [](AppHarness& h) { h.get<InfoDestiPM>()->refreshInfoDesti(); }}},
        {"network news",
         {M::InformationService_findListInformationTransport,
          [](AppHarness& h) { h.get<InfoReseauPM>()->refreshInfoReseau(); }}},
    };
}

// The model, list and flag of each list a screen shows.
struct Shown {
    const char* model;
    const char* list;
    const char* failed;
};

QObject* modelNamed(AppHarness& h, const QString& name) {
    if (name == "SuiviExpeditionPM") return h.get<SuiviExpeditionPM>();
    if (name == "ExpeditionPM") return h.get<ExpeditionPM>();
    if (name == "InfoProPM") return h.get<InfoProPM>();
    if (name == "InfoDestiPM") return h.get<InfoDestiPM>();
    return h.get<InfoReseauPM>();
}

}  // namespace

class TestRequestFailures : public QObject {
    Q_OBJECT

    QStringList m_unlogged;

    std::unique_ptr<AppHarness> signedIn() {
        auto h = std::make_unique<AppHarness>();
        m_unlogged.clear();
        h->container().bindMessageHandler(
            nullptr, {A::USER_UNLOGGED},
            [this](const QSharedPointer<A>& m) { m_unlogged << m->type(); });
        h->signIn(session());
        return h;
    }
    static shell::NavigationController* navigation(AppHarness& h) {
        return h.get<shell::NavigationController>();
    }

private slots:
    // Whatever request meets a lost session or an unavailable server: one sign-off,
    // the search screen's model words nothing of it, and the faults of the other
    // requests of that session are dropped.
    void sessionFaultOfAnyRequestSignsOffOnce_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("lost");
        for (const QString& name : requests().keys()) {
            QTest::newRow(qPrintable(name + ", session lost")) << name << true;
            QTest::newRow(qPrintable(name + ", server unavailable")) << name << false;
        }
    }
    void sessionFaultOfAnyRequestSignsOffOnce() {
        QFETCH(QString, request);
        QFETCH(bool, lost);
        auto h = signedIn();
        auto* search = h->get<ExpeditionPM>();
        const Request r = requests().value(request);
        r.send(*h);
        const QList<Call> sent = callsOf(r.selector);
        QVERIFY(!sent.isEmpty());
        const remoting::Fault fault =
            lost ? channelFault(QStringLiteral("HTTP: Status 502"),
                                QStringLiteral("http://h/velmar/messagebroker/amf;jsessionid=S1"))
                 : channelFault(QStringLiteral("HTTP: Status 503"),
                                QStringLiteral("http://h/velmar/messagebroker/amf"));
        sent.last().fail(fault);
        QCOMPARE(m_unlogged.size(), 1);
        QVERIFY(!navigation(*h)->isSignedIn());
        QCOMPARE(navigation(*h)->invalidSession(), lost);
        QCOMPARE(navigation(*h)->serverErrorMessage().startsWith("Server not available"), !lost);
        QVERIFY(search->currentSearchState() != ExpeditionPM::STATE_ERROR);
        QCOMPARE(search->currentErrorMessage(), QString());
        // Every other request of the session fails the same way: nothing more.
        for (const Call& c : calls())
            if (!c.token->isCompleted()) c.fail(fault);
        QCOMPARE(m_unlogged.size(), 1);
    }

    // A request that fails, or is answered with something that is not what was asked,
    // leaves the list as it was (here as the change of kind or type, or the sign-in,
    // emptied it) with its flag up, and sends no count; the next answer takes the flag
    // down.
    void failureIsNoEmptyList_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QVariant>("answer");  // invalid: a fault
        QTest::addColumn<QVariant>("good");
        const QVariant fault;
        const QVariant text(QStringLiteral("not a list"));
        const QVariant noPage(QVariant(QVariantList{shipment(1, 1)}));
        const QVariant shipments = page({shipment(1, 2)});
        const QVariant notices(QVariantList{notice(7)});
        const QVariant news(QVariantList{info(7)});
        struct Row {
            const char* request;
            Shown shown;
            QVariant good;
        };
        const Row rows[] = {
            {"current pick-ups (kind changed)",
             {"SuiviExpeditionPM", "listExpeEnCours", "listExpeEnCoursFailed"},
             shipments},
            {"notices of a current shipment",
             {"SuiviExpeditionPM", "listSuiviNotif", "listSuiviNotifFailed"},
             notices},
            {"search", {"ExpeditionPM", "listExpe", "listExpeFailed"}, shipments},
            {"notices of a result (type changed)",
             {"ExpeditionPM", "listSuiviNotif", "listSuiviNotifFailed"},
             notices},
            {"info pro", {"InfoProPM", "listInfoPro", "listInfoProFailed"}, shipments},
            {"info pro notices (type changed)",
             {"InfoProPM", "listInfoProNotif", "listInfoProNotifFailed"},
             notices},
            {"consignee notices (type changed)",
             {"InfoDestiPM", "listDesti", "listDestiFailed"},
             notices},
            {"network news", {"InfoReseauPM", "listReseau", "listReseauFailed"}, news},
        };
        for (const Row& row : rows) {
            const bool paged = row.good.toList().isEmpty();
            for (const auto& [how, answer] :
                 {std::pair{"fault", fault}, std::pair{"malformed", paged ? noPage : text}})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(row.request, how)))
                    << row.request << row.shown.model << row.shown.list << row.shown.failed
                    << answer << row.good;
        }
    }
    void failureIsNoEmptyList() {
        QFETCH(QString, request);
        QFETCH(QString, model);
        QFETCH(QString, list);
        QFETCH(QString, flag);
        QFETCH(QVariant, answer);
        QFETCH(QVariant, good);
        auto h = signedIn();
        QObject* pm = modelNamed(*h, model);
        const Request r = requests().value(request);
        r.send(*h);
        const QVariant before = pm->property(list.toUtf8());
        const qsizetype counts = h->counts.size();
        QVERIFY(!pm->property(flag.toUtf8()).toBool());
        const Call call = callsOf(r.selector).last();
        if (answer.isValid())
            call.answer(answer);
        else
            call.fail();
        QVERIFY(pm->property(flag.toUtf8()).toBool());
        QCOMPARE(recordsIn(pm->property(list.toUtf8())), recordsIn(before));
        QCOMPARE(h->counts.size(), counts);
        QCOMPARE(m_unlogged.size(), 0);

        r.retry(*h);
        callsOf(r.selector).last().answer(good);
        QVERIFY(!pm->property(flag.toUtf8()).toBool());
        QVERIFY(!recordsIn(pm->property(list.toUtf8())).isEmpty());
    }

    // The info pro counters are set to the server's total: an answer that is no
    // number does not set them to 0.
    void infoProCountWithoutANumberKeepsTheCounters() {
        auto h = signedIn();
        auto* pm = h->get<InfoProPM>();
        auto proCounts = [&] {
            QList<int> out;
            for (const auto& c : h->counts)
                if (c->viewID() == InfoProPM::VIEW_ID) out.append(c->count());
            return out;
        };
        callsOf(M::ExpeditionService_countInfoPro).last().answer(QVariant(6));
        pm->refreshInfoPro();
        callsOf(M::ExpeditionService_countInfoPro).last().answer(QVariant(QStringLiteral("six")));
        QCOMPARE(proCounts(), QList<int>{6});
        QCOMPARE(navigation(*h)->counter(InfoProPM::VIEW_ID), 6);
    }

    // At sign-off the filters that the models still keep (of requests under way, or
    // just answered) hold no login or password any more.
    void signOffLeavesNoCredentialsInKeptFilters() {
        auto h = signedIn();
        for (const QString& name : requests().keys()) requests().value(name).send(*h);
        // Some answered, the others still under way.
        callsOf(M::InformationService_findListInformationTransport).last().answer(QVariantList());
        callsOf(M::SuiviExpeditionService_findInfoDesti).last().answer(QVariantList());
        int kept = 0;
        for (const Call& c : calls())
            kept += c.filterObject && !c.filterObject->property("password").toString().isEmpty();
        QVERIFY(kept >= 5);
        h->signOff();
        for (const Call& c : calls()) {
            if (!c.filterObject) continue;
            QVERIFY2(c.filterObject->property("login").toString().isEmpty(),
                     qPrintable(c.selector));
            QVERIFY2(c.filterObject->property("password").toString().isEmpty(),
                     qPrintable(c.selector));
        }
    }
};

QTEST_MAIN(TestRequestFailures)
#include "tst_RequestFailures.moc"
