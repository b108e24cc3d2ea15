// The consignee notices model through the container, with a fake remote layer whose
// answers the tests deliver in any order.

#include "information/pms/InfoDestiPM.h"
#include "support/ModelHarness.h"

using namespace harness;
using nimbi::information::InfoDestiPM;

// Each test builds its own harness and signs a session in. Requests are then picked by index in
// the order they were sent, and answered or failed by hand, which makes late and crossed answers
// easy to produce.
class TestInfoDestiPM : public QObject {
    Q_OBJECT

    static QList<Call> requests() { return callsOf(M::SuiviExpeditionService_findInfoDesti); }
    // Keeps the counts whose context is this model, in sending order. A count with a wrong view id
    // turns the whole result into -1, a value that no expected list contains.
    static QList<int> countsOf(const Harness& h, QObject* pm) {
        QList<int> out;
        for (const auto& c : h.counts)
            if (c->context().value<QObject*>() == pm) {
                if (c->viewID() != InfoDestiPM::VIEW_ID) return {-1};
                out.append(c->count());
            }
        return out;
    }
    static int notificationsOf(const Harness& h, QObject* pm) {
        int n = 0;
        for (const auto& m : h.notifications) n += m->context().value<QObject*>() == pm ? 1 : 0;
        return n;
    }
    // Keeps the order of the list, since the tests compare positions as well as contents.
    static QList<int> envIds(const QVariant& list) {
        QList<int> out;
        for (auto* n : domain::field::recordsOf<domain::InformationDestinataire>(list))
            out.append(n->envId());
        return out;
    }
    // A fixed instant plus an offset. Tests use at(0) as the last disconnection, so at(1) is just
    // after it.
    static QDateTime at(int ms) { return QDateTime(QDate(2026, 3, 3), QTime(10, 15)).addMSecs(ms); }

private slots:
    void requestCarriesTheSessionAndTheHeldNotices() {
        Harness h;
        auto* pm = h.get<InfoDestiPM>();
        h.signIn(session());
        QVERIFY(pm->isRunningSearchInfoDesti());
        const QVariantMap f = requests()[0].filter;
        QCOMPARE(f.value("login").toString(), QStringLiteral("user.one"));
        QCOMPARE(f.value("password").toString(), QStringLiteral("secret-user.one"));
        QCOMPARE(f.value("filiale").toString(), QStringLiteral("PELLA"));
        QCOMPARE(f.value("langue").toString(), QStringLiteral("fr"));
        QCOMPARE(f.value("typeInfoDesti").toString(), QStringLiteral("DEST"));
        QVERIFY(f.value("comptes").isValid());
        QVERIFY(f.value("refuniexp").toString().isNull());
        QVERIFY(domain::field::items(f.value("infosDesti")).isEmpty());
        const QDateTime start = f.value("startDate").toDateTime();
        const QDateTime end = f.value("endDate").toDateTime();
        // The window spans seven calendar days, and both ends fall in the same hour of the day.
        QCOMPARE(start.date().daysTo(end.date()), 7);
        QCOMPARE(start.time().hour(), end.time().hour());

        // Once applied, these two notices are held by the model and go out with the next request.
        requests()[0].answer(QVariant(QVariantList{notice(1), notice(2)}));
        pm->refreshInfoDesti();
        QCOMPARE(envIds(requests()[1].filter.value("infosDesti")), (QList<int>{1, 2}));
    }

    void answersMergeByNoticeAndCountTheNewOnes() {
        Harness h;
        auto* pm = h.get<InfoDestiPM>();
        QVERIFY(pm->isNotified());  // default true
        // Sets the last disconnection to at(0). The ten notices that follow have no date, so none
        // counts as new.
        h.signIn(session(QStringLiteral("u"), true, {}, at(0)));
        QVariantList ten;
        for (int i = 1; i <= 10; ++i) ten << notice(i);
        requests()[0].answer(QVariant(ten));
        QCOMPARE(countsOf(h, pm), QList<int>{0});  // 0 is sent too
        QCOMPARE(notificationsOf(h, pm), 0);

        // 15 answered, two of them already held (envId 3 and 4): 15 first, then the kept,
        // cut to 20; only notices dated after the last disconnection are new.
        pm->refreshInfoDesti();
        // Notice 3 is dated 1 ms after the disconnection and is new; notice 4 is dated exactly at
        // it and is not. The count is therefore 1.
        QVariantList fifteen{notice(3, at(1)), notice(4, at(0))};
        for (int i = 100; i < 113; ++i) fifteen << notice(i);
        requests()[1].answer(QVariant(fifteen));
        const QList<int> listed = envIds(pm->listDesti());
        QCOMPARE(listed.size(), 20);
        QCOMPARE(listed.mid(0, 2), (QList<int>{3, 4}));
        // The 15 answered are followed by the 8 held ones not repeated, 1, 2 and 5 to 10. That
        // makes 23, and the cut to 20 drops 8, 9 and 10.
        QCOMPARE(listed.mid(15), (QList<int>{1, 2, 5, 6, 7}));
        // For a repeated notice the newly answered object takes the place of the held one.
        QCOMPARE(objectAt(pm->listDesti(), 0), domain::field::objectOf(fifteen[0]));
        QCOMPARE(countsOf(h, pm), (QList<int>{0, 1}));
        QCOMPARE(notificationsOf(h, pm), 1);

        // Switching the announcements off leaves the counts alone. The last one is 1 and not 2,
        // although notice 3 is still held: it covers the latest answer, not the merged list.
        pm->setIsNotified(false);
        pm->refreshInfoDesti();
        requests()[2].answer(QVariant(QVariantList{notice(200, at(9))}));
        QCOMPARE(countsOf(h, pm), (QList<int>{0, 1, 1}));
        QCOMPARE(notificationsOf(h, pm), 1);
    }

    void typeChangeRestartsTheList() {
        Harness h;
        auto* pm = h.get<InfoDestiPM>();
        pm->setCurrentTypeInfo(QStringLiteral("ALL"));  // signed out: emptied, nothing sent
        QVERIFY(requests().isEmpty());
        QVERIFY(domain::field::items(pm->listDesti()).isEmpty() && pm->listDesti().isValid());
        h.signIn(session());
        QCOMPARE(requests()[0].filter.value("typeInfoDesti").toString(), QStringLiteral("ALL"));
        requests()[0].answer(QVariant(QVariantList{notice(1)}));
        // Forgets the counts sent so far, so that the one checked below comes from the change of
        // type.
        h.counts.clear();

        QSignalSpy changed(pm, &InfoDestiPM::currentTypeInfoChanged);
        pm->setCurrentTypeInfo(QStringLiteral("ALL"));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(requests().size(), 1);
        // A real change empties the list before it asks again: the request carries no held notice
        // and a count of 0 is sent without waiting for the answer.
        pm->setCurrentTypeInfo(QStringLiteral("EXPE"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(requests().size(), 2);
        QVERIFY(domain::field::items(requests()[1].filter.value("infosDesti")).isEmpty());
        QCOMPARE(countsOf(h, pm), QList<int>{0});

        // Answers to the request of the former type, or to an older tick, are dropped.
        pm->refreshInfoDesti();
        // Four requests are now out: 0 from the sign-in, 1 from EXPE, 2 from the refresh and 3
        // from this change. An explicit refresh does send while another answer is awaited, unlike
        // a timer tick.
        pm->setCurrentTypeInfo(QStringLiteral("DEST"));
        requests()[3].answer(QVariant(QVariantList{notice(40)}));
        requests()[1].answer(QVariant(QVariantList{notice(20)}));
        // The fault of an outdated request is ignored just like its answer, and the list of
        // request 3 stays.
        requests()[2].fail();
        QCOMPARE(envIds(pm->listDesti()), QList<int>{40});
        QVERIFY(!pm->isRunningSearchInfoDesti());
    }

    void signOffResetsTheTypeAndDropsLateAnswers() {
        Harness h;
        auto* pm = h.get<InfoDestiPM>();
        h.signIn(session());
        pm->setCurrentTypeInfo(QStringLiteral("EXPE"));
        QVERIFY(pm->timer().isActive());
        const int sent = int(requests().size());
        h.signOff();
        QCOMPARE(pm->currentTypeInfo(), QStringLiteral("DEST"));
        QCOMPARE(requests().size(), sent);  // the reset itself sends nothing
        QVERIFY(!pm->timer().isActive() && !pm->isRunningSearchInfoDesti());
        // The request was sent before the sign-off, so its answer belongs to a closed session and
        // must not fill the list.
        requests().last().answer(QVariant(QVariantList{notice(1, at(0))}));
        QVERIFY(envIds(pm->listDesti()).isEmpty());
        pm->refreshInfoDesti();  // no session: nothing
        QCOMPARE(requests().size(), sent);

        // Signed off by an unavailable server, the session stays: a pull-down still asks.
        h.signIn(session());
        h.signOff(true);
        pm->refreshInfoDesti();
        requests().last().answer(QVariant(QVariantList{notice(5)}));
        QCOMPARE(envIds(pm->listDesti()), QList<int>{5});
    }

    void timerPeriodFromEachStart() {
        Harness h;
        auto* pm = h.get<InfoDestiPM>();
        // A period of 0 falls back to 60 seconds.
        h.signIn(session(QStringLiteral("a"), true, {{domain::UserSession::TIMER_INFD, 0}}));
        QCOMPARE(pm->timer().interval(), 60000);
        h.signOff();
        // The setting is in seconds and the timer in milliseconds: 45 becomes 45000. The sign-off
        // between the two sessions stops the timer, so that this start reads the new period.
        h.signIn(session(QStringLiteral("b"), true, {{domain::UserSession::TIMER_INFD, 45}}));
        QCOMPARE(pm->timer().interval(), 45000);
    }

    // A server slower than the period: a tick while the last request is awaited sends
    // nothing, so that its answer is applied when it comes.
    void aTickWaitsForTheAwaitedAnswer() {
        Harness h;
        auto* pm = h.get<InfoDestiPM>();
        h.signIn(session(QStringLiteral("a"), true, {{domain::UserSession::TIMER_INFD, 1}}));
        QCOMPARE(pm->timer().interval(), 1000);
        // Long enough for two ticks of one second, and still just the sign-in request is out.
        QTest::qWait(2500);
        QCOMPARE(requests().size(), 1);
        requests()[0].answer(QVariant(QVariantList{notice(1)}));
        QCOMPARE(envIds(pm->listDesti()), QList<int>{1});
        // The answer ended the wait, so the next tick sends again.
        QTRY_COMPARE_WITH_TIMEOUT(requests().size(), 2, 3000);
    }
};

QTEST_GUILESS_MAIN(TestInfoDestiPM)
#include "tst_InfoDestiPM.moc"
