// The search results model through the container, with a fake remote layer whose answers
// the tests deliver in any order.

#include "domain/model/filters/ExpeditionFilter.h"
#include "information/pms/InfoProPM.h"
#include "shell/nimbiutils/ErrorManager.h"
#include "support/ModelHarness.h"
#include "tracking/pms/ExpeditionPM.h"
#include "tracking/pms/SuiviExpeditionPM.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>

using namespace harness;
using nimbi::tracking::ExpeditionPM;

// Drives the search results model from sign-in to sign-off and checks the requests it sends, the
// two states it shows and the list it keeps. Most tests build a harness, sign in, clear the
// recorded calls, then answer or fail them by index, so an index counts the requests sent since
// that clear; sign-in comes first because it sends a request of its own. A search replaces
// listExpe and moves currentSearchState, while a refresh merges into the list and moves
// currentExpeState. The rows for a screen follow the chosen order, and listExpe keeps the order of
// the merge.
class TestExpeditionPM : public QObject {
    Q_OBJECT

    static QSharedPointer<domain::ExpeditionFilter> formFilter() {
        auto f = QSharedPointer<domain::ExpeditionFilter>::create();
        f->setRecepisse(QStringLiteral("R-1"));
        return f;
    }
    // Ids run from base to base + count - 1, so shipments(25) gives 0 to 24 and a test can name
    // the one an answer repeats.
    static QVariantList shipments(int count, double base = 0) {
        QVariantList out;
        for (int i = 0; i < count; ++i) out << shipment(3, base + i);
        return out;
    }
    // A shipment with what the rows can be ordered by.
    static QVariant listed(double id, const QDateTime& date, const QString& recepisse,
                           const QString& name) {
        const QVariant entry = shipment(3, id);
        auto* e = qobject_cast<domain::Expedition*>(domain::field::objectOf(entry));
        e->setDatrcp(date);
        e->setRecepisse(recepisse);
        e->setNomdes(name);
        return entry;
    }
    // Reads the ids through the row model, in the order a screen shows them, whereas
    // refuniexps(pm->listExpe()) reads the list beneath it. Comparing both tells a change in the
    // sorting from a change in the merge.
    static QList<double> rowIds(const ExpeditionPM* pm) {
        QList<double> out;
        for (QObject* r : rowsOf(pm, "listExpeModel"))
            out.append(qobject_cast<domain::Expedition*>(r)->refuniexp());
        return out;
    }
    static bool isRefresh(const Call& c) {
        return c.context.toMap().value(ExpeditionPM::CONTEXT_REFRESH).toBool();
    }

private slots:
    void searchFollowsTheKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<bool>("retours");
        QTest::newRow("ENL") << "ENL"
                             << M::ExpeditionService_findEnlevementsHorsSiteByFilterDTOResult
                             << false;
        QTest::newRow("EXP") << "EXP" << M::ExpeditionService_findMesExpeditionsByFilterDTOResult
                             << false;
        QTest::newRow("RET") << "RET" << M::ExpeditionService_findAllByFilterDTOResult << true;
        // This row and RET expect the same selector, so only isRetours tells their two requests
        // apart.
        QTest::newRow("all") << "" << M::ExpeditionService_findAllByFilterDTOResult << false;
    }
    void searchFollowsTheKind() {
        QFETCH(QString, kind);
        QFETCH(QString, selector);
        QFETCH(bool, retours);
        Harness h;
        auto* pm = h.get<ExpeditionPM>();
        h.get<tracking::SuiviExpeditionPM>()->setCurrentAffineValue(kind);
        h.signIn(session());
        calls().clear();  // the current shipments' own request
        // Created just before the search, so the two changes counted below are the move to loading
        // and the move to the result.
        QSignalSpy states(pm, &ExpeditionPM::currentSearchStateChanged);
        pm->searchExpeditions(formFilter());
        QCOMPARE(pm->currentSearchState(), ExpeditionPM::STATE_LOADING);
        QVERIFY(pm->isRunningSearchExpeditions());
        QCOMPARE(calls().size(), 1);
        const Call c = calls()[0];
        QCOMPARE(c.selector, selector);
        QCOMPARE(c.filter.value("isRetours").toBool(), retours);
        // The form gave only the receipt: login, password and codeFiliale are filled in by the
        // model for the signed-in user.
        QCOMPARE(c.filter.value("login").toString(), QStringLiteral("user.one"));
        QCOMPARE(c.filter.value("password").toString(), QStringLiteral("secret-user.one"));
        QCOMPARE(c.filter.value("codeFiliale").toString(), QStringLiteral("PELLA"));
        QCOMPARE(c.filter.value("recepisse").toString(), QStringLiteral("R-1"));
        QVERIFY(c.filter.value("langue").toString().isEmpty());
        QVERIFY(!isRefresh(c));

        // A search lists everything it found, past the list size.
        c.answer(page(shipments(25)));
        QCOMPARE(refuniexps(pm->listExpe()).size(), 25);
        QCOMPARE(pm->currentSearchState(), ExpeditionPM::STATE_RESULT);
        QCOMPARE(states.size(), 2);
        QVERIFY(!pm->isRunningSearchExpeditions());
    }

    void refreshMergesIntoTheResults() {
        Harness h;
        auto* pm = h.get<ExpeditionPM>();
        pm->refreshExpeditions();  // before any search: nothing
        QVERIFY(calls().isEmpty());
        h.signIn(session());
        calls().clear();
        pm->searchExpeditions(formFilter());
        calls()[0].answer(page(shipments(25)));
        // The test calls refreshExpeditions itself instead of waiting a minute for a tick; the
        // timer is only checked for being active and for its interval.
        pm->startTimer();
        QVERIFY(pm->timer().isActive());
        QCOMPARE(pm->timer().interval(), 60000);

        pm->refreshExpeditions();
        QCOMPARE(pm->currentExpeState(), ExpeditionPM::STATE_LOADING);
        const Call r = calls()[1];
        QVERIFY(isRefresh(r));
        // The refresh sends along the shipments already held, all 25 of them, because a search
        // result is not cut to the list size.
        QCOMPARE(domain::field::items(r.filter.value("expeditions")).size(), 25);
        // The answer repeats shipment 24 and brings 100: those come first, cut to 20.
        r.answer(page({shipment(3, 24), shipment(3, 100)}));
        // The 25 shipments held and the 2 answered, with 24 in both, make 26 distinct ones. The
        // answered ones lead, the others follow in their old order without a second 24, and the
        // last six fall to the limit of 20.
        const QList<double> listed = refuniexps(pm->listExpe());
        QCOMPARE(listed.size(), 20);
        QCOMPARE(listed.mid(0, 4), (QList<double>{24, 100, 0, 1}));
        QCOMPARE(pm->currentExpeState(), ExpeditionPM::STATE_NORMAL);
        QCOMPARE(pm->currentSearchState(), ExpeditionPM::STATE_RESULT);
    }

    void faultsAreWorded_data() {
        QTest::addColumn<QVariant>("rootCause");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");  // null: the earlier text stays
        const auto errors = [](const QVariantList& list) {
            return QVariant(QVariantMap{{QStringLiteral("listErrorMessage"), list}});
        };
        // Of two descriptions the first is shown, and it wins over the wording the app has for the
        // same fault code.
        QTest::newRow("server's own text")
            << errors(
                   {QVariantMap{{QStringLiteral("description"), QStringLiteral("Date invalide")}},
                    QVariantMap{{QStringLiteral("description"), QStringLiteral("second")}}})
            << "Server.Processing" << QStringLiteral("Date invalide");
        // An empty list still counts as the server's own, so the app's wording does not step in
        // and the text shown before stays.
        QTest::newRow("server's empty list") << errors({}) << "Channel.Connect.Failed" << QString();
        QTest::newRow("no list of its own: the app's wording")
            << QVariant() << "Server.Processing" << QStringLiteral("*");
    }
    void faultsAreWorded() {
        QFETCH(QVariant, rootCause);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Harness h;
        auto* pm = h.get<ExpeditionPM>();
        h.signIn(session());
        calls().clear();
        pm->setCurrentErrorMessage(QStringLiteral("earlier"));
        pm->searchExpeditions(formFilter());
        calls()[0].fail(code, rootCause);
        QCOMPARE(pm->currentSearchState(), ExpeditionPM::STATE_ERROR);
        QVERIFY(!pm->isRunningSearchExpeditions());
        // The wording is asked from ErrorManager with the same fault code, so a reworded text does
        // not break the test. The check for emptiness is needed because two empty texts would
        // compare equal and prove nothing.
        if (expected == QLatin1String("*")) {
            remoting::Fault fault;
            fault.faultCode = code;
            fault.faultString = QStringLiteral("failed");
            expected = shell::ErrorManager::getUnderstandableErrorMessage(fault, true);
            QVERIFY(!expected.isEmpty());
        }
        // The test is isNull and not isEmpty: QCOMPARE holds a null and an empty QString equal, so
        // null has to be sorted out here as the sign that no new text was written.
        QCOMPARE(pm->currentErrorMessage(),
                 expected.isNull() ? QStringLiteral("earlier") : expected);
    }

    // When a request is refused at the start no answer will follow, so the model has to leave the
    // loading state by itself.
    void searchThatCannotStartIsAnError() {
        Harness h;
        auto* pm = h.get<ExpeditionPM>();
        h.signIn(session());
        // Set after sign-in, which sends a request too and could otherwise be the one refused.
        refuseNextRequest() = true;
        // ignoreMessage has to precede the call that warns, and it fails the test if the warning
        // does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not start"));
        pm->searchExpeditions(formFilter());
        QCOMPARE(pm->currentSearchState(), ExpeditionPM::STATE_ERROR);
        QVERIFY(!pm->isRunningSearchExpeditions());
    }

    // An answer can arrive as a success and still hold something else, here a text in place of a
    // page. The search then ends as it would on a fault, and the two shipments of the search
    // before stay listed.
    void anAnswerThatIsNoPageFailsTheSearch() {
        Harness h;
        auto* pm = h.get<ExpeditionPM>();
        h.signIn(session());
        calls().clear();
        pm->searchExpeditions(formFilter());
        calls()[0].answer(page(shipments(2)));
        pm->searchExpeditions(formFilter());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a page of results"));
        calls()[1].answer(QStringLiteral("<html>proxy error</html>"));
        QCOMPARE(pm->currentSearchState(), ExpeditionPM::STATE_ERROR);
        QVERIFY(!pm->isRunningSearchExpeditions());
        QCOMPARE(refuniexps(pm->listExpe()).size(), 2);
    }

    // A failed refresh touches both states: its own goes back to normal, which ends the loading,
    // while the fault shows on the search state. The two shipments already found stay listed.
    void failedRefreshEndsItsLoadingState() {
        Harness h;
        auto* pm = h.get<ExpeditionPM>();
        h.signIn(session());
        calls().clear();
        pm->searchExpeditions(formFilter());
        calls()[0].answer(page(shipments(2)));
        pm->refreshExpeditions();
        calls()[1].fail(QStringLiteral("Channel.Connect.Failed"));
        QCOMPARE(pm->currentExpeState(), ExpeditionPM::STATE_NORMAL);
        QCOMPARE(pm->currentSearchState(), ExpeditionPM::STATE_ERROR);
        QVERIFY(!pm->currentErrorMessage().isEmpty());
        QCOMPARE(refuniexps(pm->listExpe()).size(), 2);
    }

    // The requests are 0 a search, 1 and 2 refreshes, 3 a refresh and 4 a search; the tick at the
    // start sends nothing and so takes no index.
    void theLatestSearchOrRefreshWins() {
        Harness h;
        auto* pm = h.get<ExpeditionPM>();
        h.signIn(session());
        calls().clear();
        pm->searchExpeditions(formFilter());
        pm->refreshExpeditions();  // a tick while the search is awaited waits
        QCOMPARE(calls().size(), 1);
        calls()[0].answer(page(shipments(3)));
        QCOMPARE(pm->currentSearchState(), ExpeditionPM::STATE_RESULT);

        // Two refreshes: the second's answer comes first, the first's is then dropped.
        pm->refreshExpeditions();
        pm->refreshExpeditions();
        calls()[2].answer(page({shipment(3, 50)}));
        calls()[1].answer(page({shipment(3, 60)}));
        // 50 is put ahead of the 0, 1 and 2 held before; 60 would be in the list too if the older
        // refresh were still let in.
        QCOMPARE(refuniexps(pm->listExpe()), (QList<double>{50, 0, 1, 2}));

        // A new search supersedes an awaited refresh.
        pm->refreshExpeditions();
        pm->searchExpeditions(formFilter());
        // A search replaces the list, so 70 stands alone; the refresh sent before it is answered
        // afterwards with 80 and must change nothing.
        calls()[4].answer(page({shipment(3, 70)}));
        calls()[3].answer(page({shipment(3, 80)}));
        QCOMPARE(refuniexps(pm->listExpe()), QList<double>{70});
        QCOMPARE(pm->currentExpeState(), ExpeditionPM::STATE_NORMAL);
        QVERIFY(!pm->isRunningSearchExpeditions());
    }

    // A change of kind repeats the last search with the filter kept from it. It goes out as a full
    // search and not as a refresh, since a merge would mix shipments of two kinds.
    void kindChangeSearchesAgain() {
        Harness h;
        auto* pm = h.get<ExpeditionPM>();
        auto* suivi = h.get<tracking::SuiviExpeditionPM>();
        suivi->setCurrentAffineValue(QStringLiteral("EXP"));  // before any search: nothing
        QVERIFY(calls().isEmpty());
        h.signIn(session());
        calls().clear();
        pm->searchExpeditions(formFilter());
        calls()[0].answer(page(shipments(1)));
        suivi->setCurrentAffineValue(QStringLiteral("ENL"));
        // Picked by selector, so the count holds even if the change of kind makes another model
        // send a request.
        const QList<Call> sent =
            callsOf(M::ExpeditionService_findEnlevementsHorsSiteByFilterDTOResult);
        QCOMPARE(sent.size(), 1);
        QVERIFY(!isRefresh(sent[0]));
        QCOMPARE(sent[0].filter.value("recepisse").toString(), QStringLiteral("R-1"));
        QCOMPARE(pm->currentSearchState(), ExpeditionPM::STATE_LOADING);
    }

    // The rows follow the order chosen: a stable sort (ties keep the portal's
    // order), shipments without the key last either way; listExpe keeps the
    // merge's order.
    void resultRowsInTheChosenOrder_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QList<double>>("rows");
        // Shipments 1 and 4 share a date, so 1 stays ahead of 4 in both directions: descending is
        // not simply ascending reversed. Shipment 3 has no date and comes last both times.
        QTest::newRow("newest first") << "date" << true << QList<double>{2, 1, 4, 3};
        QTest::newRow("oldest first") << "date" << false << QList<double>{1, 4, 2, 3};
        // The digits compare as numbers, which gives R9, R10, R100 when ascending. Plain text
        // order would give R10, R100, R9, that is 1, 4, 2.
        QTest::newRow("receipt, highest first") << "recepisse" << true << QList<double>{4, 1, 2, 3};
        QTest::newRow("receipt, lowest first") << "recepisse" << false << QList<double>{2, 1, 4, 3};
        // Case is ignored: arnaud comes before Dubois, although a capital D has a lower character
        // code than a small a.
        QTest::newRow("consignee, A to Z") << "destinataire" << false << QList<double>{2, 1, 4, 3};
        QTest::newRow("consignee, Z to A") << "destinataire" << true << QList<double>{4, 1, 2, 3};
    }
    void resultRowsInTheChosenOrder() {
        QFETCH(QString, key);
        QFETCH(bool, descending);
        QFETCH(QList<double>, rows);
        Harness h;
        auto* pm = h.get<ExpeditionPM>();
        h.signIn(session());
        calls().clear();
        QCOMPARE(pm->resultSort(), QStringLiteral("date"));
        QVERIFY(pm->resultSortDescending());
        pm->setResultSort(key);
        pm->setResultSortDescending(descending);
        pm->searchExpeditions(formFilter());
        const QDateTime day(QDate(2026, 12, 10), QTime(9, 0));
        // The portal's order is 1, 2, 3, 4, and every expected row order differs from it, so no
        // case can pass with unsorted rows.
        calls()[0].answer(
            page({listed(1, day, "R10", "Dubois"), listed(2, day.addDays(2), "R9", "arnaud"),
                  listed(3, {}, "", ""), listed(4, day, "R100", QStringLiteral("\u00c9lan"))}));
        QCOMPARE(rowIds(pm), rows);
        QCOMPARE(refuniexps(pm->listExpe()), (QList<double>{1, 2, 3, 4}));
    }

    // The order holds at each refresh; it can change at any time; a key it
    // does not know changes nothing; sign-off brings back the usual order.
    void resultOrderIsKept() {
        Harness h;
        auto* pm = h.get<ExpeditionPM>();
        h.signIn(session());
        calls().clear();
        pm->setResultSort(QStringLiteral("recepisse"));
        pm->setResultSortDescending(false);
        pm->searchExpeditions(formFilter());
        calls()[0].answer(page({listed(1, {}, "R10", ""), listed(2, {}, "R9", "")}));
        QCOMPARE(rowIds(pm), (QList<double>{2, 1}));
        pm->refreshExpeditions();
        // The receipts now run R5, R9, R10, R50, hence rows 7, 2, 1, 8: the new shipments are
        // sorted in among the old ones. listExpe puts 7 and 8 first, as the merge does.
        calls()[1].answer(page({listed(7, {}, "R5", ""), listed(8, {}, "R50", "")}));
        QCOMPARE(rowIds(pm), (QList<double>{7, 2, 1, 8}));
        QCOMPARE(refuniexps(pm->listExpe()), (QList<double>{7, 8, 1, 2}));
        QSignalSpy descending(pm, &ExpeditionPM::resultSortDescendingChanged);
        // The rows at hand are sorted again at once, without waiting for an answer from the
        // portal.
        pm->setResultSortDescending(true);
        QCOMPARE(rowIds(pm), (QList<double>{8, 1, 2, 7}));
        QCOMPARE(descending.count(), 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No such order of the results"));
        pm->setResultSort(QStringLiteral("weight"));
        QCOMPARE(pm->resultSort(), QStringLiteral("recepisse"));
        h.signOff();
        QCOMPARE(pm->resultSort(), QStringLiteral("date"));
        QVERIFY(pm->resultSortDescending());
    }

    // A refresh is still awaited at sign-off, so its answer reaches a model without a session. It
    // has to be dropped, or one user's shipments could show up for the next.
    void signOffForgetsTheSearch() {
        Harness h;
        auto* pm = h.get<ExpeditionPM>();
        h.signIn(session());
        calls().clear();
        pm->searchExpeditions(formFilter());
        calls()[0].answer(page(shipments(2)));
        pm->startTimer();
        pm->refreshExpeditions();
        h.signOff();
        QVERIFY(!pm->timer().isActive());
        QVERIFY(pm->currentFilter().isNull());  // it held the user's password
        QCOMPARE(pm->currentSearchState(), ExpeditionPM::STATE_NORMAL);
        QCOMPARE(pm->currentExpeState(), ExpeditionPM::STATE_NORMAL);
        QVERIFY(!pm->isRunningSearchExpeditions());
        QVERIFY(refuniexps(pm->listExpe()).isEmpty());
        calls()[1].answer(page(shipments(5)));  // late refresh answer
        QVERIFY(refuniexps(pm->listExpe()).isEmpty());
        // With no filter left, neither a tick nor a change of kind has a search to repeat, so the
        // count stays at the two requests sent before sign-off.
        pm->refreshExpeditions();
        h.get<tracking::SuiviExpeditionPM>()->setCurrentAffineValue(QStringLiteral("RET"));
        QCOMPARE(calls().size(), 2);
    }

    // Two models ask for notices with the same selector and differ in typeInfoDesti. An answer
    // belongs to the call that asked and not to whoever uses the selector: here the second call is
    // answered first and the first one then fails, and neither touches the other model.
    void sharedNoticesSelectorServesEachModelItsOwn() {
        Harness h;
        auto* pm = h.get<ExpeditionPM>();
        auto* infoPro = h.get<information::InfoProPM>();
        h.signIn(session());
        calls().clear();
        // The request takes its shipment from this field, so it has to be set before the call.
        pm->currentRefuniexp = 11;
        pm->findSuiviExpeNotif();
        infoPro->currentRefuniexp = 22;
        infoPro->findInfoProNotif();
        const QList<Call> sent = callsOf(M::SuiviExpeditionService_findInfoDestiResult);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].filter.value("refuniexp").toString(), QStringLiteral("11"));
        QCOMPARE(sent[0].filter.value("typeInfoDesti").toString(), QStringLiteral("ALL"));
        QCOMPARE(sent[1].filter.value("typeInfoDesti").toString(), QStringLiteral("DEST"));
        sent[1].answer(QVariant(QVariantList{notice(2)}));
        QVERIFY(domain::field::items(pm->listSuiviNotif()).isEmpty());
        QVERIFY(pm->isRunningExpeResultNotif());
        QCOMPARE(domain::field::items(infoPro->listInfoProNotif()).size(), 1);
        sent[0].fail();  // this model's fault: only its own wait ends
        QVERIFY(!pm->isRunningExpeResultNotif());
        QCOMPARE(domain::field::items(infoPro->listInfoProNotif()).size(), 1);
    }

    // Every list of the models has its rows, reachable by the property a screen binds to.
    void everyListHasItsRows_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("list");
        // A list added to a model needs a pair here, and a property named after the list with
        // Model at the end, which is the name the test looks up.
        const QList<std::pair<const char*, const char*>> lists{
            {"SuiviExpeditionPM", "listExpeEnCours"},
            {"SuiviExpeditionPM", "listSuiviNotif"},
            {"ExpeditionPM", "listExpe"},
            {"ExpeditionPM", "listSuiviNotif"},
            {"InfoProPM", "listInfoPro"},
            {"InfoProPM", "listInfoProNotif"},
            {"InfoDestiPM", "listDesti"},
            {"InfoReseauPM", "listReseau"}};
        for (const auto& [model, list] : lists)
            QTest::addRow("%s.%s", model, list)
                << QString::fromLatin1(model) << QString::fromLatin1(list);
    }
    void everyListHasItsRows() {
        QFETCH(QString, model);
        QFETCH(QString, list);
        Harness h;
        QObject* pm = h.container().getObjectByClassName(model);
        QVERIFY(pm);
        const QByteArray rows = (list + QStringLiteral("Model")).toLatin1();
        const QMetaProperty property =
            pm->metaObject()->property(pm->metaObject()->indexOfProperty(rows.constData()));
        QVERIFY(property.isValid());
        // A constant property has no change signal, so a binding reads it once. The row model must
        // therefore stay the same object while its contents change, which the pointer compared
        // after sign-in checks.
        QVERIFY(property.isConstant());
        QAbstractItemModel* first = rowsModel(pm, rows.constData());
        QVERIFY(first);
        QCOMPARE(first->roleNames().values(), QList<QByteArray>{"record"});
        h.signIn(session());  // every model installs its lists afresh
        QCOMPARE(rowsModel(pm, rows.constData()), first);
        QCOMPARE(rowsOf(pm, rows.constData()), recordsIn(pm->property(list.toLatin1())));
    }

    // A screen searches with a map of the filter's fields, or with a filter object of
    // its own, which the model copies; a field the filter does not have sends nothing.
    void searchFromAScreen() {
        Harness h;
        auto* pm = h.get<ExpeditionPM>();
        h.signIn(session());
        calls().clear();
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("pm"), pm);
        auto* form = new domain::ExpeditionFilter(&engine);
        form->setReference(QStringLiteral("REF-2"));
        engine.rootContext()->setContextProperty(QStringLiteral("form"), form);
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQml
QtObject {
    function byFields() { pm.searchExpeditions({ recepisse: "R-9", startDate: new Date(2026, 0, 2) }) }
    function byObject() { pm.searchExpeditions(form) }
    function unknown() { pm.searchExpeditions({ recepise: "R-9" }) }
    function nothing() { pm.searchExpeditions(3) }
})",
                          QUrl(QStringLiteral("file:///form.qml")));
        std::unique_ptr<QObject> script(component.create());
        QVERIFY2(script, qPrintable(component.errorString()));

        QMetaObject::invokeMethod(script.get(), "byFields");
        QCOMPARE(calls().size(), 1);
        QCOMPARE(calls()[0].filter.value("recepisse").toString(), QStringLiteral("R-9"));
        // JavaScript counts months from 0, so new Date(2026, 0, 2) is 2 January.
        QCOMPARE(calls()[0].filter.value("startDate").toDateTime().date(), QDate(2026, 1, 2));
        QCOMPARE(calls()[0].filter.value("login").toString(), QStringLiteral("user.one"));

        QMetaObject::invokeMethod(script.get(), "byObject");
        QCOMPARE(calls().size(), 2);
        QCOMPARE(calls()[1].filter.value("reference").toString(), QStringLiteral("REF-2"));
        // The model writes login and password into the filter it keeps. Without a copy they would
        // land in the screen's object and stay there after sign-off.
        QVERIFY(pm->currentFilter() && pm->currentFilter().data() != form);
        QVERIFY(form->login().isNull());  // the screen's object is left as it was

        // One unknown field, here a misspelt recepisse, refuses the whole search; leaving out just
        // that field would search wider than was asked.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot take.*recepise"));
        QMetaObject::invokeMethod(script.get(), "unknown");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("neither a filter nor a map"));
        QMetaObject::invokeMethod(script.get(), "nothing");
        QCOMPARE(calls().size(), 2);
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include that follows is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestExpeditionPM)
#include "tst_ExpeditionPM.moc"
