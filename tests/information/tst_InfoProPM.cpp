// The info pro model through the container, with a fake remote layer whose answers the
// tests deliver in any order.

#include "domain/model/user/TypeConsultation.h"
#include "information/pms/InfoProPM.h"
#include "support/ModelHarness.h"

using namespace harness;
using nimbi::information::InfoProPM;

// The model sends two independent requests at each refresh, one for the list and one for the
// count. The helpers below give each kind in sending order, so index 1 is the first refresh after
// the sign-in in both.
class TestInfoProPM : public QObject {
    Q_OBJECT

    static QList<Call> lists() { return callsOf(M::ExpeditionService_findAllByFilterDTOInfoPro); }
    static QList<Call> countCalls() { return callsOf(M::ExpeditionService_countInfoPro); }
    // Several models may send counts through the same container, so the messages are sorted out by
    // their context, which is the sending model.
    static QList<QSharedPointer<domain::ApplicationMessage>> mine(const Harness& h, QObject* pm) {
        QList<QSharedPointer<domain::ApplicationMessage>> out;
        for (const auto& c : h.counts)
            if (c->context().value<QObject*>() == pm) out.append(c);
        return out;
    }
    static int notificationsOf(const Harness& h, QObject* pm) {
        int n = 0;
        for (const auto& m : h.notifications) n += m->context().value<QObject*>() == pm ? 1 : 0;
        return n;
    }
    // The tests use at(0) as the last disconnection; a positive offset gives a date after it.
    static QDateTime at(int ms) { return QDateTime(QDate(2026, 5, 31), QTime(8, 0)).addMSecs(ms); }

private slots:
    void signInAsksForTheListAndTheCount() {
        Harness h;
        auto* pm = h.get<InfoProPM>();
        h.signIn(session());
        QVERIFY(pm->isLogged());
        QVERIFY(pm->isRunningSearchInfoPro());
        QVERIFY(pm->timer().isActive());
        QCOMPARE(lists().size(), 1);
        QCOMPARE(countCalls().size(), 1);
        // The list and the count must ask about the same shipments, so both filters go through the
        // same checks: no shipment held yet and no start date.
        for (const Call& c : {lists()[0], countCalls()[0]}) {
            QCOMPARE(c.filter.value("typeConsultation").toString(),
                     domain::TypeConsultation::TYPE_DA);
            QCOMPARE(c.filter.value("login").toString(), QStringLiteral("user.one"));
            QCOMPARE(c.filter.value("codeFiliale").toString(), QStringLiteral("PELLA"));
            QCOMPARE(c.filter.value("langue").toString(), QStringLiteral("fr"));
            QVERIFY(c.filter.value("expeditions").isValid());
            QVERIFY(domain::field::items(c.filter.value("expeditions")).isEmpty());
            QVERIFY(!c.filter.value("startDate").toDateTime().isValid());
            QVERIFY(!c.context.isValid());
        }
        // The count is set, 0 included.
        countCalls()[0].answer(0);
        QCOMPARE(mine(h, pm).size(), 1);
        QCOMPARE(mine(h, pm)[0]->viewID(), InfoProPM::VIEW_ID);
        QCOMPARE(mine(h, pm)[0]->count(), 0);
        pm->refreshInfoPro();
        // Answers the count request of the refresh. The new number replaces the former one and is
        // sent on as a further message.
        countCalls()[1].answer(7);
        QCOMPARE(pm->count(), 7);
        QCOMPARE(mine(h, pm).last()->count(), 7);
    }

    void userWithoutTheRightLeavesItIdle() {
        Harness h;
        auto* pm = h.get<InfoProPM>();
        // The second argument is the right to this information. Without it the model sends
        // nothing, starts no timer and does not report itself as logged in.
        h.signIn(session(QStringLiteral("plain"), false));
        QVERIFY(lists().isEmpty() && countCalls().isEmpty());
        QVERIFY(!pm->timer().isActive() && !pm->isLogged());

        // A user with the right, then one without, with no sign-off between.
        h.signIn(session(QStringLiteral("first")));
        QVERIFY(pm->timer().isActive());
        // There is no sign-off to clean up after the first user, so this sign-in itself has to
        // stop the timer and end the wait.
        h.signIn(session(QStringLiteral("second"), false));
        QVERIFY(!pm->timer().isActive());
        QVERIFY(!pm->isLogged() && !pm->isRunningSearchInfoPro());
        // These answer the first user's requests. They must neither fill the list nor send a count
        // while the second user is signed in.
        lists()[0].answer(page({shipment(1, 1)}));
        countCalls()[0].answer(3);
        QVERIFY(refuniexps(pm->listInfoPro()).isEmpty());
        QVERIFY(mine(h, pm).isEmpty());
    }

    void answersMergeAndAnnounce() {
        Harness h;
        auto* pm = h.get<InfoProPM>();
        QVERIFY(pm->isNotified());  // default true
        // Limits the list to 3 entries and puts the last disconnection at at(0).
        h.signIn(session(QStringLiteral("u"), true, {{domain::UserSession::NUM_INFOP, 3}}, at(0)));
        // Of the three, just shipment 1 is dated after the disconnection: 2 has no date and 3 is
        // dated exactly at it. That one is enough for an announcement.
        lists()[0].answer(page({shipment(1, 1, at(5)), shipment(1, 2), shipment(1, 3, at(0))}));
        QCOMPARE(refuniexps(pm->listInfoPro()), (QList<double>{1, 2, 3}));
        QCOMPARE(notificationsOf(h, pm), 1);

        // Repeats 1, drops 2 and 3, adds 4: answer first, then the dropped ones, cut to 3.
        pm->refreshInfoPro();
        const QVariant repeated = shipment(1, 1, at(5));
        lists()[1].answer(page({shipment(1, 4), repeated}));
        // The answer gives 4 and 1, then come the held 2 and 3 that it did not repeat; the cut to
        // 3 drops 3.
        QCOMPARE(refuniexps(pm->listInfoPro()), (QList<double>{4, 1, 2}));
        QCOMPARE(objectAt(pm->listInfoPro(), 1), domain::field::objectOf(repeated));
        QCOMPARE(notificationsOf(h, pm), 2);  // announced again at each refresh

        pm->setIsNotified(false);
        // The choice is also stored outside the model. The default passed is true, so a false can
        // just come from the stored value.
        QVERIFY(!h.get<shell::SharedObjectManager>()->getIsNotified(
            shell::SharedObjectManager::INFO_PRO_IS_NOTIFIED, true));
        pm->refreshInfoPro();
        // With the announcements off, a new shipment still goes to the head of the list, and the
        // number of notifications stays at 2.
        lists()[2].answer(page({shipment(1, 9, at(9))}));
        QCOMPARE(notificationsOf(h, pm), 2);
        QCOMPARE(refuniexps(pm->listInfoPro()).first(), 9.0);
    }

    void onlyTheLatestAnswersAreApplied() {
        Harness h;
        auto* pm = h.get<InfoProPM>();
        h.signIn(session());
        // Sends a second pair of requests while the first pair is unanswered, so the answers below
        // can arrive in reverse order.
        pm->refreshInfoPro();
        lists()[1].answer(page({shipment(1, 20)}));
        lists()[0].answer(page({shipment(1, 10)}));
        QCOMPARE(refuniexps(pm->listInfoPro()), QList<double>{20});
        countCalls()[1].answer(2);
        countCalls()[0].answer(1);
        QCOMPARE(pm->count(), 2);
        // The outdated count is dropped before it is sent on: one message for two answers.
        QCOMPARE(mine(h, pm).size(), 1);

        pm->refreshInfoPro();
        h.signOff();
        QVERIFY(!pm->timer().isActive() && !pm->isRunningSearchInfoPro());
        QVERIFY(refuniexps(pm->listInfoPro()).isEmpty());
        // Both requests were sent before the sign-off. The list stays empty and no further count
        // message goes out.
        lists()[2].answer(page({shipment(1, 30)}));
        countCalls()[2].answer(5);  // after the sign-off: dropped, the counters keep theirs
        QVERIFY(refuniexps(pm->listInfoPro()).isEmpty());
        QCOMPARE(mine(h, pm).size(), 1);
        pm->refreshInfoPro();  // no session: nothing is sent
        QCOMPARE(lists().size(), 3);
    }

    // A count is any number, taken by its whole part; whatever the answer, it
    // ends the wait, and the timer's next tick asks again.
    void countOfAnyNumber_data() {
        QTest::addColumn<QVariant>("answer");
        // The value -1 marks a row where the answer is no number and no count may be sent.
        QTest::addColumn<int>("count");
        QTest::newRow("fraction") << QVariant(4.7) << 4;
        // 3e10 is above the largest int, 2147483647, so the count stops at that limit instead of
        // wrapping.
        QTest::newRow("beyond int") << QVariant(3e10) << std::numeric_limits<int>::max();
        QTest::newRow("64-bit integer") << QVariant(qlonglong(12)) << 12;
        QTest::newRow("no number") << QVariant(QStringLiteral("many")) << -1;
    }
    void countOfAnyNumber() {
        QFETCH(QVariant, answer);
        QFETCH(int, count);
        Harness h;
        auto* pm = h.get<InfoProPM>();
        // A period of one second brings the next tick well within the 5 seconds allowed at the
        // end.
        h.signIn(session(QStringLiteral("u"), true, {{domain::UserSession::TIMER_INFP, 1}}));
        // With the list answered, the count is the one answer still awaited, so the last check
        // depends on it alone.
        lists()[0].answer(page({shipment(1, 1)}));
        // The warning is announced for the row without a number alone, because QtTest fails a test
        // whose announced message does not come.
        if (count < 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no number")));
        countCalls()[0].answer(answer);
        if (count >= 0) {
            QCOMPARE(pm->count(), count);
            QCOMPARE(mine(h, pm).last()->count(), count);
        } else {
            QVERIFY(mine(h, pm).isEmpty());
        }
        // A second count request shows that the wait is over, for the unusable answer too.
        QTRY_COMPARE_WITH_TIMEOUT(countCalls().size(), 2, 5000);
    }

    void listFaultKeepsTheList() {
        Harness h;
        auto* pm = h.get<InfoProPM>();
        h.signIn(session());
        lists()[0].answer(page({shipment(1, 1)}));
        pm->refreshInfoPro();
        // A fault ends the wait as an answer does but leaves the entries as they were, so a
        // passing failure does not empty the list.
        lists()[1].fail();
        countCalls()[1].fail();
        QVERIFY(!pm->isRunningSearchInfoPro());
        QCOMPARE(refuniexps(pm->listInfoPro()), QList<double>{1});
    }

    void timerPeriodFromEachStart() {
        Harness h;
        auto* pm = h.get<InfoProPM>();
        // A negative period falls back to 60 seconds.
        h.signIn(session(QStringLiteral("a"), true, {{domain::UserSession::TIMER_INFP, -1}}));
        QCOMPARE(pm->timer().interval(), 60000);
        h.signIn(session(QStringLiteral("b"), true, {{domain::UserSession::TIMER_INFP, 15}}));
        QCOMPARE(pm->timer().interval(), 60000);  // running: not restarted
        h.signOff();
        // The sign-off stopped the timer, so this start reads the period: 15 seconds give 15000
        // ms.
        h.signIn(session(QStringLiteral("b"), true, {{domain::UserSession::TIMER_INFP, 15}}));
        QCOMPARE(pm->timer().interval(), 15000);
    }

    void noticeTypeAndNotices() {
        Harness h;
        auto* pm = h.get<InfoProPM>();
        QCOMPARE(pm->currentTypeInfo(), QStringLiteral("DEST"));
        // The type is kept although nothing is sent, so the session signed in below starts with
        // ALL.
        pm->setCurrentTypeInfo(QStringLiteral("ALL"));  // signed out: nothing sent
        QVERIFY(calls().isEmpty());
        QVERIFY(domain::field::items(pm->listInfoProNotif()).isEmpty());
        h.signIn(session(QStringLiteral("u"), true, {{domain::UserSession::NUM_INFOP, 2}}));
        // Reads the requests anew at each call, so the later checks see those sent since.
        const auto notices = [] { return callsOf(M::SuiviExpeditionService_findInfoDestiResult); };
        pm->setCurrentTypeInfo(QStringLiteral("ALL"));  // the same value: nothing
        // Covers the sign-in too: it asks for the list and the count, but not for notices.
        QVERIFY(notices().isEmpty());
        pm->setCurrentTypeInfo(QStringLiteral("EXPE"));
        QCOMPARE(notices().size(), 1);
        QCOMPARE(notices()[0].filter.value("typeInfoDesti").toString(), QStringLiteral("EXPE"));
        notices()[0].answer(QVariant(QVariantList{notice(1), notice(2), notice(3)}));
        // Three notices are answered and two are kept: the limit set at sign-in for the shipments
        // applies to this list as well.
        QCOMPARE(domain::field::items(pm->listInfoProNotif()).size(), 2);  // info pro size
        QVERIFY(!pm->isRunningInfoProNotif());
    }
};

QTEST_GUILESS_MAIN(TestInfoProPM)
#include "tst_InfoProPM.moc"
