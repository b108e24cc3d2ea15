// The current shipments model through the container, with a fake remote layer whose
// answers the tests deliver in any order.

#include "support/ModelHarness.h"

#include <QAbstractItemModelTester>
#include "tracking/pms/ExpeditionPM.h"
#include "tracking/pms/SuiviExpeditionPM.h"

using namespace harness;
using nimbi::tracking::SuiviExpeditionPM;

// Each test builds its own Harness, takes the model from it and signs a session in, which makes
// the model send its first request. The sent requests are recorded, and the test picks them by
// index in sending order, answers or fails them by hand, then reads the list, the flags and the
// timer. The class holds no state of its own. The recorded calls are reached through free
// functions, so the indexes hold only if no call is left over when a Harness is built. Data-driven
// tests run once for each row with a new Harness.
class TestSuiviExpeditionPM : public QObject {
    Q_OBJECT

    static QList<Call> suivi() {
        // The kind decides which of these three requests is sent, so counting them together lets a
        // test index the model's requests even when the kind changes between two of them. Notice
        // requests and those of other models stay out of the count.
        return callsOf(QStringList{M::ExpeditionService_findEnlevementsHorsSiteByFilterDTOSuivi,
                                   M::ExpeditionService_findMesExpeditionsByFilterDTOSuivi,
                                   M::ExpeditionService_findAllByFilterDTOSuivi});
    }
    static QList<Call> notices() { return callsOf(M::SuiviExpeditionService_findInfoDestiSuivi); }

    // A fixed instant plus some milliseconds: at(0) and at(1) differ by 1 ms, which is enough to
    // test a strict "later than" without depending on the clock.
    static QDateTime at(int ms) { return QDateTime(QDate(2026, 3, 3), QTime(10, 15)).addMSecs(ms); }

private slots:
    // Three runs on one directory stand for three starts of the application. Each Harness lives in
    // its own block, so it is destroyed before the next one opens the same storage, while the
    // directory outlives them all.
    void kindIsPublishedAndKeptAcrossRuns() {
        QTemporaryDir dir;
        {
            Harness h(dir.path());
            auto* pm = h.get<SuiviExpeditionPM>();
            // First run on the device: no kind, all shipments, an empty list, no request.
            QVERIFY(!pm->currentAffineValue().isValid());
            QVERIFY(pm->isAffineAll());
            // Here the list is valid but empty, unlike in the third run, where a stored kind
            // leaves it unassigned. Scripts and callers can tell the two apart.
            QVERIFY(pm->listExpeEnCours().isValid());
            QVERIFY(domain::field::items(pm->listExpeEnCours()).isEmpty());
            QVERIFY(calls().isEmpty());
            // Changed while signed out: flags follow, nothing is sent.
            pm->setCurrentAffineValue(QStringLiteral("RET"));
            QVERIFY(pm->isAffineRet() && !pm->isAffineAll());
            QVERIFY(calls().isEmpty());
            QCOMPARE(h.get<tracking::ExpeditionPM>()->currentAffineValue(),
                     QVariant(QStringLiteral("RET")));
        }
        {
            Harness h(dir.path());
            auto* pm = h.get<SuiviExpeditionPM>();
            // The kind is read back when the model is created, before any sign-in, and the search
            // model has the same value although only this one was set in the first run.
            QCOMPARE(pm->currentAffineValue(), QVariant(QStringLiteral("RET")));
            QVERIFY(pm->isAffineRet());
            QCOMPARE(h.get<tracking::ExpeditionPM>()->currentAffineValue(),
                     QVariant(QStringLiteral("RET")));
            // Stores the empty kind that the next block reads back.
            pm->setCurrentAffineValue(QStringLiteral(""));
        }
        {
            // A stored empty kind is not an absent one: it changes nothing at creation.
            Harness h(dir.path());
            auto* pm = h.get<SuiviExpeditionPM>();
            // An absent kind would also give an empty string through toString(), so the type is
            // checked first: a QString means that the empty value really was stored.
            QCOMPARE(pm->currentAffineValue().metaType(), QMetaType::fromType<QString>());
            QVERIFY(pm->currentAffineValue().toString().isEmpty());
            QVERIFY(pm->isAffineAll());
            QVERIFY(!pm->listExpeEnCours().isValid());
        }
    }

    void kindChoosesTheRequest_data() {
        QTest::addColumn<QVariant>("kind");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<bool>("retours");
        // The last column is the isRetours flag of the filter. RET shares its selector with the
        // unfiltered kinds, so that flag is all that sets the two requests apart.
        QTest::newRow("ENL") << QVariant(QStringLiteral("ENL"))
                             << M::ExpeditionService_findEnlevementsHorsSiteByFilterDTOSuivi
                             << false;
        QTest::newRow("EXP") << QVariant(QStringLiteral("EXP"))
                             << M::ExpeditionService_findMesExpeditionsByFilterDTOSuivi << false;
        QTest::newRow("RET") << QVariant(QStringLiteral("RET"))
                             << M::ExpeditionService_findAllByFilterDTOSuivi << true;
        QTest::newRow("empty") << QVariant(QStringLiteral(""))
                               << M::ExpeditionService_findAllByFilterDTOSuivi << false;
        // Kinds are compared with case: "exp" is not "EXP" and falls back to the request for all
        // shipments.
        QTest::newRow("other") << QVariant(QStringLiteral("exp"))
                               << M::ExpeditionService_findAllByFilterDTOSuivi << false;
        QTest::newRow("absent") << QVariant() << M::ExpeditionService_findAllByFilterDTOSuivi
                                << false;
    }
    void kindChoosesTheRequest() {
        QFETCH(QVariant, kind);
        QFETCH(QString, selector);
        QFETCH(bool, retours);
        Harness h;
        auto* pm = h.get<SuiviExpeditionPM>();
        // A new model already has an absent kind, so setting an absent one directly would change
        // nothing. The placeholder makes every row a real change. No one is signed in yet, so
        // neither call sends anything and the one request counted below comes from the sign-in.
        pm->setCurrentAffineValue(QStringLiteral("placeholder"));
        pm->setCurrentAffineValue(kind);
        h.signIn(session());
        QCOMPARE(suivi().size(), 1);
        QCOMPARE(suivi()[0].selector, selector);
        QCOMPARE(suivi()[0].filter.value("isRetours").toBool(), retours);
        QVERIFY(!suivi()[0].context.isValid());
    }

    void requestCarriesTheSessionAndTheHeldShipments() {
        Harness h;
        auto* pm = h.get<SuiviExpeditionPM>();
        auto s = session();
        s->setTypePrestationCommerciale(QVariantList{QStringLiteral("MES")});
        h.signIn(s);
        QVERIFY(pm->isRunningSearchExpeditionsEnCours());
        const QVariantMap f = suivi()[0].filter;
        QCOMPARE(f.value("login").toString(), QStringLiteral("user.one"));
        QCOMPARE(f.value("password").toString(), QStringLiteral("secret-user.one"));
        QCOMPARE(f.value("codeFiliale").toString(), QStringLiteral("PELLA"));
        QCOMPARE(f.value("langue").toString(), QStringLiteral("fr"));
        QCOMPARE(f.value("isDirectAno").toBool(), true);
        QCOMPARE(f.value("typePrestationCommerciale").toList().size(), 1);
        QVERIFY(domain::field::items(f.value("expeditions")).isEmpty());
        const QDateTime start = f.value("startDate").toDateTime();
        const QDateTime end = f.value("endDate").toDateTime();
        // Both dates come from the same filter, so the check does not depend on the day or on
        // midnight passing. addMonths also handles short months: an end on 31 May gives a start on
        // 28 or 29 February.
        QCOMPARE(start.date(), end.date().addMonths(-3));

        // Ten held shipments, then an answer of 8 of which 3 were held.
        QVariantList ten;
        for (int i = 1; i <= 10; ++i) ten << shipment(1, i);
        suivi()[0].answer(page(ten));
        QVERIFY(!pm->isRunningSearchExpeditionsEnCours());
        // This copy keeps the former list, so that the end of the test can show that the merge
        // builds a new list instead of changing this one in place.
        const QVariant held = pm->listExpeEnCours();
        QCOMPARE(refuniexps(held).size(), 10);

        // Created after the first answer, so it counts the second one alone: a merge must announce
        // the list once, not once for each shipment.
        QSignalSpy replaced(pm, &SuiviExpeditionPM::listExpeEnCoursChanged);
        pm->searchExpeditionsEnCours();
        QCOMPARE(domain::field::items(suivi()[1].filter.value("expeditions")).size(), 10);
        QVariantList eight;
        // 3, 5 and 9 are already held. The merge puts the answer first, in its own order, then the
        // held shipments it does not repeat: 8 + 7 = 15, under the default limit of 20, so nothing
        // is cut.
        for (double r : {3.0, 20.0, 5.0, 21.0, 22.0, 9.0, 23.0, 24.0}) eight << shipment(1, r);
        suivi()[1].answer(page(eight));
        QCOMPARE(replaced.size(), 1);
        QCOMPARE(refuniexps(pm->listExpeEnCours()),
                 (QList<double>{3, 20, 5, 21, 22, 9, 23, 24, 1, 2, 4, 6, 7, 8, 10}));
        // The repeated shipment is the answer's record; the former list is untouched.
        QCOMPARE(objectAt(pm->listExpeEnCours(), 0), domain::field::objectOf(eight[0]));
        QCOMPARE(refuniexps(held).size(), 10);
    }

    // A refresh reaches the rows as their difference: the repeated shipments keep their
    // rows (moved up, showing the answer's record), the new ones get rows, none is reset.
    void rowsFollowTheRefresh() {
        Harness h;
        auto* pm = h.get<SuiviExpeditionPM>();
        h.signIn(session());
        QVariantList five;
        for (int i = 1; i <= 5; ++i) five << shipment(1, i);
        suivi()[0].answer(page(five));
        auto* rows = rowsModel(pm, "listExpeEnCoursModel");
        // The tester follows the model's signals from here on and reports any inconsistent insert,
        // move or count as a failure of this test.
        QAbstractItemModelTester tester(rows,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rowsOf(pm, "listExpeEnCoursModel"), recordsIn(pm->listExpeEnCours()));

        // The spies start after the first fill, so the counts below belong to the refresh alone.
        QSignalSpy reset(rows, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(rows, &QAbstractItemModel::rowsMoved);
        QSignalSpy changed(rows, &QAbstractItemModel::dataChanged);
        pm->searchExpeditionsEnCours();
        suivi()[1].answer(page({shipment(1, 4), shipment(1, 9), shipment(1, 2)}));
        // From 1 2 3 4 5, moving 4 to the top, inserting 9 after it and moving 2 behind them gives
        // 4 9 2 1 3 5. Rows 1, 3 and 5 are only pushed down and need no move of their own.
        QCOMPARE(refuniexps(pm->listExpeEnCours()), (QList<double>{4, 9, 2, 1, 3, 5}));
        QCOMPARE(rowsOf(pm, "listExpeEnCoursModel"), recordsIn(pm->listExpeEnCours()));
        QCOMPARE(reset.size(), 0);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(moved.size(), 2);     // 4 and 2 move up
        QCOMPARE(inserted.size(), 1);  // 9
        QCOMPARE(changed.size(), 2);   // 4 and 2 are the answer's records: rows 0 and 2
    }

    void listSizeCutsTheMerge_data() {
        QTest::addColumn<QVariant>("size");
        QTest::addColumn<int>("expected");
        QTest::newRow("default 20") << QVariant() << 20;
        QTest::newRow("12") << QVariant(12.0) << 12;
        // The size is cut to a whole number before it is used: 12.9 gives 12, and 0.5 gives 0,
        // which like a negative size means no limit. Only a missing size or one that is not a
        // number falls back to 20.
        QTest::newRow("0 cuts nothing") << QVariant(0.0) << 25;
        QTest::newRow("negative cuts nothing") << QVariant(-3.0) << 25;
        QTest::newRow("fraction below 1 cuts nothing") << QVariant(0.5) << 25;
        QTest::newRow("not a number gives 20") << QVariant(std::nan("")) << 20;
        QTest::newRow("fraction cut off") << QVariant(12.9) << 12;
        QTest::newRow("30 keeps 25") << QVariant(30.0) << 25;
    }
    void listSizeCutsTheMerge() {
        QFETCH(QVariant, size);
        QFETCH(int, expected);
        Harness h;
        QList<QPair<QString, double>> params;
        // With an invalid size the session gets no such parameter at all, which is how the default
        // is reached.
        if (size.isValid()) params.append({domain::UserSession::NUM_EXPE, size.toDouble()});
        h.signIn(session(QStringLiteral("u"), true, params));
        QVariantList many;
        // Numbered from 0, so a first entry of 0 below shows that the cut drops shipments from the
        // end and keeps the answer's order.
        for (int i = 0; i < 25; ++i) many << shipment(2, i);
        suivi()[0].answer(page(many));
        const QList<double> listed = refuniexps(h.get<SuiviExpeditionPM>()->listExpeEnCours());
        QCOMPARE(listed.size(), expected);
        QCOMPARE(listed.first(), 0.0);
    }

    void freshShipmentsAreAnnouncedOnlyWhenAsked() {
        Harness h;
        auto* pm = h.get<SuiviExpeditionPM>();
        QVERIFY(!pm->isNotified());  // default false
        h.signIn(session(QStringLiteral("u"), true, {}, at(0)));
        // With at(0) as the last disconnection, the three shipments are dated exactly then, 1 ms
        // later, and not at all. Only the second counts as fresh.
        const QVariantList answer{shipment(1, 1, at(0)), shipment(1, 2, at(1)), shipment(1, 3)};
        suivi()[0].answer(page(answer));
        for (const auto& n : h.notifications) QVERIFY(n->context().value<QObject*>() != pm);

        pm->setIsNotified(true);
        QVERIFY(h.get<shell::SharedObjectManager>()->getIsNotified(
            shell::SharedObjectManager::EXPE_IS_NOTIFIED));
        // The same answer is delivered again, when its shipments are already held. The second one
        // is still announced, so freshness depends on its date and not on being new to the list.
        pm->searchExpeditionsEnCours();
        suivi()[1].answer(page(answer));
        QList<QSharedPointer<domain::NotificationMessage>> mine;
        for (const auto& n : h.notifications)
            if (n->context().value<QObject*>() == pm) mine.append(n);
        QCOMPARE(mine.size(), 1);
        const QVariantList fresh = mine[0]->notifications();
        QCOMPARE(fresh.size(), 1);  // equal to the last disconnection is not fresh
        QCOMPARE(domain::field::objectOf(fresh[0]), domain::field::objectOf(answer[1]));
        for (const auto& c : h.counts)  // this model sends no counter update
            QVERIFY(c->context().value<QObject*>() != pm);
    }

    void onlyTheLatestRequestIsApplied() {
        Harness h;
        auto* pm = h.get<SuiviExpeditionPM>();
        h.signIn(session());
        pm->searchExpeditionsEnCours();  // overlaps the sign-in request
        QCOMPARE(suivi().size(), 2);
        // Answering the newer request ends the wait even though the older one is still open. The
        // older answer must then change neither the list nor the flag.
        suivi()[1].answer(page({shipment(1, 2)}));
        QVERIFY(!pm->isRunningSearchExpeditionsEnCours());
        suivi()[0].answer(page({shipment(1, 1)}));
        QCOMPARE(refuniexps(pm->listExpeEnCours()), QList<double>{2});

        // An older fault after a newer request is dropped too; the latest fault ends the wait.
        pm->searchExpeditionsEnCours();
        pm->setCurrentAffineValue(QStringLiteral("EXP"));  // a kind change sends again
        QCOMPARE(suivi().size(), 4);
        // The older request fails while the newer is awaited. If its fault were applied, the wait
        // would end too early.
        suivi()[2].fail();
        QVERIFY(pm->isRunningSearchExpeditionsEnCours());
        suivi()[3].fail();
        QVERIFY(!pm->isRunningSearchExpeditionsEnCours());
        QVERIFY(refuniexps(pm->listExpeEnCours()).isEmpty());  // emptied by the kind change
    }

    void aRequestThatCannotStartEndsItsWait() {
        Harness h;
        auto* pm = h.get<SuiviExpeditionPM>();
        h.signIn(session());
        // Kept before the refused request, so that it can be answered late, once the model has
        // given up on it.
        const Call pending = suivi()[0];
        refuseNextRequest() = true;
        // Must come before the call that logs the warning. It also makes the test fail if the
        // warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not start"));
        pm->searchExpeditionsEnCours();
        QVERIFY(!pm->isRunningSearchExpeditionsEnCours());
        QCOMPARE(suivi().size(), 1);
        // The refused request superseded the one still awaited.
        pending.answer(page({shipment(1, 1)}));
        QVERIFY(refuniexps(pm->listExpeEnCours()).isEmpty());
    }

    void signOffDropsLateAnswersAndSignInStartsAfresh() {
        Harness h;
        auto* pm = h.get<SuiviExpeditionPM>();
        h.signIn(session(QStringLiteral("first")));
        suivi()[0].answer(page({shipment(1, 1)}));
        pm->searchExpeditionsEnCours();
        QVERIFY(pm->timer().isActive());
        h.signOff();
        QVERIFY(!pm->timer().isActive());
        QVERIFY(!pm->isRunningSearchExpeditionsEnCours());
        QVERIFY(refuniexps(pm->listExpeEnCours()).isEmpty());
        suivi()[1].answer(page({shipment(1, 5)}));
        QVERIFY(refuniexps(pm->listExpeEnCours()).isEmpty());

        // A second user, without a sign-off in between: nothing of the first is sent or kept.
        h.signIn(session(QStringLiteral("second")));
        suivi()[2].answer(page({shipment(1, 7)}));
        pm->searchExpeditionsEnCours();
        h.signIn(session(QStringLiteral("third")));
        const Call third = suivi().last();
        QCOMPARE(third.filter.value("login").toString(), QStringLiteral("third"));
        // The second user's shipment 7 was in the list at this sign-in. The list must be emptied
        // before the new request is built, or it would go out under the third user's login.
        QVERIFY(domain::field::items(third.filter.value("expeditions")).isEmpty());
        suivi()[3].answer(page({shipment(1, 8)}));  // the second user's late answer
        QVERIFY(refuniexps(pm->listExpeEnCours()).isEmpty());
        third.answer(page({shipment(1, 9)}));
        QCOMPARE(refuniexps(pm->listExpeEnCours()), QList<double>{9});
    }

    void timerPeriodComesFromEachStart_data() {
        QTest::addColumn<QVariant>("seconds");
        QTest::addColumn<int>("interval");
        QTest::newRow("missing") << QVariant() << 60000;
        QTest::newRow("30") << QVariant(30.0) << 30000;
        QTest::newRow("zero") << QVariant(0.0) << 60000;
        QTest::newRow("negative") << QVariant(-5.0) << 60000;
        QTest::newRow("not a number") << QVariant(std::nan("")) << 60000;
        // Seconds become milliseconds, 30 giving 30000. Anything below one second, or not a
        // number, gives the default of 60000, so a bad parameter cannot make the timer fire
        // without pause.
        QTest::newRow("under a second") << QVariant(0.5) << 60000;
        QTest::newRow("one second") << QVariant(1.0) << 1000;
    }
    void timerPeriodComesFromEachStart() {
        QFETCH(QVariant, seconds);
        QFETCH(int, interval);
        Harness h;
        auto* pm = h.get<SuiviExpeditionPM>();
        QList<QPair<QString, double>> params;
        if (seconds.isValid())
            params.append({domain::UserSession::TIMER_EXPE_C, seconds.toDouble()});
        h.signIn(session(QStringLiteral("u"), true, params));
        QVERIFY(pm->timer().isActive());
        QCOMPARE(pm->timer().interval(), interval);
        // A second sign-in does not restart the running timer.
        h.signIn(session(QStringLiteral("v"), true, {{domain::UserSession::TIMER_EXPE_C, 7}}));
        QCOMPARE(pm->timer().interval(), interval);
        // After a sign-off the next start reads the new session.
        h.signOff();
        h.signIn(session(QStringLiteral("w"), true, {{domain::UserSession::TIMER_EXPE_C, 7}}));
        QCOMPARE(pm->timer().interval(), 7000);
    }

    void noticesOfOneShipment_data() {
        QTest::addColumn<double>("refuniexp");
        QTest::addColumn<QString>("sent");
        QTest::newRow("unset") << std::nan("") << QString();
        QTest::newRow("zero") << 0.0 << QString();
        QTest::newRow("negative") << -3.0 << QString();
        // Too large for 32 bits, and it must be sent with all its digits, not in exponent form.
        QTest::newRow("large") << 123456789012.0 << QStringLiteral("123456789012");
    }
    void noticesOfOneShipment() {
        QFETCH(double, refuniexp);
        QFETCH(QString, sent);
        Harness h;
        auto* pm = h.get<SuiviExpeditionPM>();
        pm->findSuiviExpeNotif();  // no session: nothing
        QVERIFY(calls().isEmpty() && !pm->isRunningSearchExpeNotif());
        pm->setCurrentTypeInfo(QStringLiteral("DEST"));  // signed out: emptied, not sent
        QVERIFY(calls().isEmpty());
        h.signIn(session());
        // Drops the requests of the sign-in, so that the indexes of notices() start at 0 with the
        // request sent below.
        calls().clear();
        pm->currentRefuniexp = refuniexp;
        pm->setListSuiviNotif(QVariantList());
        pm->findSuiviExpeNotif();
        QCOMPARE(notices().size(), 1);
        const Call first = notices()[0];
        QCOMPARE(first.selector, M::SuiviExpeditionService_findInfoDestiSuivi);
        QCOMPARE(first.filter.value("refuniexp").toString(), sent);
        // Comparing isNull() as well tells a null string from an empty one: a number that is
        // unset, zero or negative is sent as null, not as "".
        QCOMPARE(first.filter.value("refuniexp").toString().isNull(), sent.isNull());
        QCOMPARE(first.filter.value("typeInfoDesti").toString(), QStringLiteral("DEST"));
        QCOMPARE(first.filter.value("nb").toInt(), 20);

        const QVariantList a{notice(1), notice(2)};
        first.answer(QVariant(a));
        QCOMPARE(domain::field::items(pm->listSuiviNotif()).size(), 2);
        // A quick change of type: only the newer request's answer is merged.
        pm->setCurrentTypeInfo(QStringLiteral("EXPE"));
        pm->setCurrentTypeInfo(QStringLiteral("ALL"));
        // Index 0 is the answered request, 1 is for EXPE and 2 for ALL. Each change of type
        // empties the list first, so after the answer to 2 it holds one notice and not three, and
        // the late answer to 1 adds nothing.
        QCOMPARE(notices().size(), 3);
        notices()[2].answer(QVariant(QVariantList{notice(3)}));
        notices()[1].answer(QVariant(QVariantList{notice(4), notice(5)}));
        QCOMPARE(domain::field::items(pm->listSuiviNotif()).size(), 1);
        pm->findSuiviExpeNotif();
        notices().last().fail();
        QVERIFY(!pm->isRunningSearchExpeNotif());
        QCOMPARE(domain::field::items(pm->listSuiviNotif()).size(), 1);
    }
};

// Runs with a QCoreApplication, so no display is needed, while the model's timer still works.
QTEST_GUILESS_MAIN(TestSuiviExpeditionPM)
#include "tst_SuiviExpeditionPM.moc"
