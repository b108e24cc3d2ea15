// The network information model through the container, with a fake remote layer whose
// answers the tests deliver in any order.

#include "information/pms/InfoReseauPM.h"
#include "platform/runtime/Platform.h"
#include "support/ModelHarness.h"

using namespace harness;
using nimbi::information::InfoReseauPM;

// Drives the network information model through sign-in, refresh, answers, failures and sign-off,
// then compares its list, rows, timer, count messages and notifications. Sign-in sends the first
// request and a refresh sends another. The test picks a recorded call by index and completes it
// when it likes. The index follows the order of sending, not of answering, so answers can arrive
// swapped or after sign-off. The static helpers keep the messages whose context is the model under
// test, so those of other models do not disturb the comparisons.
class TestInfoReseauPM : public QObject {
    Q_OBJECT

    static QList<Call> requests() {
        return callsOf(M::InformationService_findListInformationTransport);
    }
    static QList<int> countsOf(const Harness& h, QObject* pm) {
        QList<int> out;
        for (const auto& c : h.counts)
            if (c->context().value<QObject*>() == pm) {
                // A count sent under another view id turns the whole result into {-1}, so the
                // comparison fails instead of the message being skipped.
                if (c->viewID() != InfoReseauPM::VIEW_ID) return {-1};
                out.append(c->count());
            }
        return out;
    }
    static QList<QVariantList> notificationsOf(const Harness& h, QObject* pm) {
        QList<QVariantList> out;
        // One outer entry stands for one message and the inner list for its records, so size() on
        // the result counts messages.
        for (const auto& m : h.notifications)
            if (m->context().value<QObject*>() == pm) out.append(m->notifications());
        return out;
    }
    static QList<int> codes(const QVariant& list) {
        QList<int> out;
        // Codes keep the list's order and their duplicates, so the comparisons check both.
        for (auto* n : domain::field::recordsOf<domain::InformationReseau>(list))
            out.append(n->codeInformation());
        return out;
    }

private slots:
    void requestUsesTheSignInLanguageAndTheHeldCodes() {
        Harness h;
        auto* pm = h.get<InfoReseauPM>();
        h.signIn(session(), QStringLiteral("en_US"));
        QVERIFY(pm->isRunningSearchInformation());
        // The filter carries the language part alone: "en_US" at sign-in becomes "en".
        QCOMPARE(requests()[0].filter.value("langue").toString(), QStringLiteral("en"));
        QVERIFY(requests()[0].filter.value("date").toDateTime().isValid());
        QVERIFY(requests()[0].filter.value("infosTpsIds").toList().isEmpty());

        // A message that comes again is listed twice: codes are not compared.
        requests()[0].answer(QVariant(QVariantList{info(7), info(8)}));
        pm->refreshInfoReseau();
        requests()[1].answer(QVariant(QVariantList{info(7)}));
        // The new answer goes ahead of the held records: {7} before {7, 8} gives {7, 7, 8}.
        QCOMPARE(codes(pm->listReseau()), (QList<int>{7, 7, 8}));
        pm->refreshInfoReseau();
        QCOMPARE(requests()[2].filter.value("infosTpsIds").toList(), (QVariantList{7, 7, 8}));
    }

    // A message that comes again while held is listed twice: its rows keep the held
    // record's row and get one more for the answer's.
    void rowsOfAMessageListedTwice() {
        Harness h;
        auto* pm = h.get<InfoReseauPM>();
        h.signIn(session());
        requests()[0].answer(QVariant(QVariantList{info(7), info(8)}));
        QObject* held = rowsOf(pm, "listReseauModel").value(0);
        // The spies are attached after the first answer, so they record the signals of the merge
        // alone.
        QSignalSpy inserted(rowsModel(pm, "listReseauModel"), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(rowsModel(pm, "listReseauModel"), &QAbstractItemModel::dataChanged);
        pm->refreshInfoReseau();
        requests()[1].answer(QVariant(QVariantList{info(7)}));
        QCOMPARE(codes(pm->listReseau()), (QList<int>{7, 7, 8}));
        QCOMPARE(rowsOf(pm, "listReseauModel"), recordsIn(pm->listReseau()));
        // This compares pointers: the held record has moved from row 0 to row 1 as the same
        // object.
        QCOMPARE(rowsOf(pm, "listReseauModel").value(1), held);
        QCOMPARE(inserted.size(), 1);
        // Argument 1 of rowsInserted is the first new row, here the top of the list.
        QCOMPARE(inserted[0].value(1).toInt(), 0);
        QCOMPARE(changed.size(), 0);
    }

    // The merged list stops at 20. Five new codes and 18 held ones (100 to 117) make 23, so the
    // new ones stay in front and the held ones 115, 116 and 117 fall off the end.
    void listSizeCutsTheMerge() {
        Harness h;
        auto* pm = h.get<InfoReseauPM>();
        h.signIn(session());
        QVariantList held;
        for (int i = 0; i < 18; ++i) held << info(100 + i);
        requests()[0].answer(QVariant(held));
        pm->refreshInfoReseau();
        QVariantList five;
        for (int i = 0; i < 5; ++i) five << info(i);
        requests()[1].answer(QVariant(five));
        const QList<int> listed = codes(pm->listReseau());
        QCOMPARE(listed.size(), 20);
        QCOMPARE(listed.mid(0, 6), (QList<int>{0, 1, 2, 3, 4, 100}));
        QCOMPARE(listed.last(), 114);
    }

    void messagesStartingTodayAreCounted() {
        Harness h;
        auto* pm = h.get<InfoReseauPM>();
        QVERIFY(pm->isNotified());  // default true
        // One fixed instant for the model and the test, late in the day: the
        // dates below never straddle a midnight the clock passes meanwhile.
        const QDateTime instant(QDate(2026, 3, 3), QTime(23, 59, 59, 900));
        nimbi::runtime::Platform::instance().setNowOverride(instant);
        h.signIn(session());
        const QDateTime midnight = instant.date().startOfDay();
        // The count of 1 belongs to code 1, at 250 ms past midnight. Code 2, one second past
        // midnight, is not counted, nor is code 3, which starts yesterday, nor code 4, given no
        // date.
        const QVariantList answer{info(1, midnight.addMSecs(250)), info(2, midnight.addSecs(1)),
                                  info(3, midnight.addDays(-1)), info(4)};
        requests()[0].answer(QVariant(answer));
        QCOMPARE(countsOf(h, pm), QList<int>{1});
        QCOMPARE(notificationsOf(h, pm).size(), 1);
        QCOMPARE(domain::field::objectOf(notificationsOf(h, pm)[0].value(0)),
                 domain::field::objectOf(answer[0]));

        pm->refreshInfoReseau();
        requests()[1].answer(QVariant(QVariantList{info(5, midnight.addSecs(60))}));
        QCOMPARE(countsOf(h, pm), (QList<int>{1, 0}));  // 0 is sent too
        // A count of 0 raises no notification, so the total stays at the one from the first
        // answer.
        QCOMPARE(notificationsOf(h, pm).size(), 1);

        pm->setIsNotified(false);
        QVERIFY(!h.get<shell::SharedObjectManager>()->getIsNotified(
            shell::SharedObjectManager::INFO_RESEAU_IS_NOTIFIED, true));
        pm->refreshInfoReseau();
        requests()[2].answer(QVariant(QVariantList{info(6, midnight)}));
        // Switching the flag off silences the notification but not the count, which still goes
        // out.
        QCOMPARE(countsOf(h, pm), (QList<int>{1, 0, 1}));
        QCOMPARE(notificationsOf(h, pm).size(), 1);
        // The override sits in a singleton that outlives this test, so it is lifted for the tests
        // after it.
        nimbi::runtime::Platform::instance().setNowOverride(std::nullopt);
    }

    // An answer is applied if its request is the latest one and the user is still signed in. Call
    // 1 is answered before call 0, so code 2 stays and the late code 1 is dropped without a count
    // message.
    void onlyTheLatestAnswerIsAppliedAndSignOffDropsIt() {
        Harness h;
        auto* pm = h.get<InfoReseauPM>();
        h.signIn(session());
        pm->refreshInfoReseau();
        requests()[1].answer(QVariant(QVariantList{info(2)}));
        requests()[0].answer(QVariant(QVariantList{info(1)}));
        requests()[0].fail();  // a second completion of a call changes nothing
        QCOMPARE(codes(pm->listReseau()), QList<int>{2});
        QCOMPARE(countsOf(h, pm).size(), 1);

        pm->refreshInfoReseau();
        QVERIFY(pm->timer().isActive());
        h.signOff();
        QVERIFY(!pm->timer().isActive() && !pm->isRunningSearchInformation());
        requests()[2].answer(QVariant(QVariantList{info(3)}));
        QVERIFY(codes(pm->listReseau()).isEmpty());
        QCOMPARE(countsOf(h, pm).size(), 1);

        // The next user's first request carries none of the former codes.
        h.signIn(session(QStringLiteral("next")));
        QVERIFY(requests().last().filter.value("infosTpsIds").toList().isEmpty());
        requests().last().fail();
        // A failure ends the running state just as an answer does.
        QVERIFY(!pm->isRunningSearchInformation());
    }

    // The session value is in seconds and the timer's in milliseconds: 90 gives 90000. The second
    // session's 5 does not become 5000; the interval stays at 90000.
    void timerPeriodFromEachStart() {
        Harness h;
        auto* pm = h.get<InfoReseauPM>();
        h.signIn(session(QStringLiteral("a"), true, {{domain::UserSession::TIMER_INFR, 90}}));
        QCOMPARE(pm->timer().interval(), 90000);
        h.signIn(session(QStringLiteral("b"), true, {{domain::UserSession::TIMER_INFR, 5}}));
        QCOMPARE(pm->timer().interval(), 90000);
    }
};

QTEST_GUILESS_MAIN(TestInfoReseauPM)
#include "tst_InfoReseauPM.moc"
