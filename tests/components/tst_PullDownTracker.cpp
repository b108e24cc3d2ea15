// The pull-to-refresh gesture: states by scroll position, strict thresholds, the
// decision at finger up, and re-arming.

#include "components/PullDownTracker.h"

#include <QTest>

using nimbi::components::PullDownTracker;
using State = PullDownTracker::State;
Q_DECLARE_METATYPE(State)

class TstPullDownTracker : public QObject {
    Q_OBJECT

private slots:
    // Each row needs one entry in states for each move, because gestures() reads states[i] with
    // the index of the move.
    void gestures_data() {
        QTest::addColumn<QList<double>>("moves");
        QTest::addColumn<double>("upAt");
        QTest::addColumn<QList<int>>("states");  // after each move
        QTest::addColumn<bool>("fires");
        const int N = PullDownTracker::Normal, P = PullDownTracker::Pull,
                  R = PullDownTracker::Release;
        QTest::newRow("pull to -60, let go")
            << QList<double>{-20, -60} << -60.0 << QList<int>{N, P} << false;
        QTest::newRow("pull to -100")
            << QList<double>{-20, -60, -100} << -100.0 << QList<int>{N, P, R} << true;
        QTest::newRow("back to -70 before letting go")
            << QList<double>{-60, -100, -70} << -70.0 << QList<int>{P, R, P} << false;
        // The offset at finger up decides, not the last state: the tracker is still in Pull from
        // -70, but -85 is past -80, so the refresh fires.
        QTest::newRow("last move -70, lifted at -85")
            << QList<double>{-30, -70} << -85.0 << QList<int>{N, P} << true;
        QTest::newRow("exactly -50 is no pull")
            << QList<double>{-50} << -50.0 << QList<int>{N} << false;
        QTest::newRow("exactly -80 is no release")
            << QList<double>{-60, -80} << -80.0 << QList<int>{P, P} << false;
        // From Normal a move goes one state further at most: -90 is past both thresholds yet gives
        // Pull, and only the next move, -95, gives Release.
        QTest::newRow("one jump from normal to -90")
            << QList<double>{-10, -90, -95} << -95.0 << QList<int>{N, P, R} << true;
        // With no state from an earlier move to step on from, -120 leads straight to Release.
        QTest::newRow("first move already past the trigger")
            << QList<double>{-120} << -120.0 << QList<int>{R} << true;
        // The way back is stepwise too: the first -10 takes Release to Pull, the second takes Pull
        // to Normal.
        QTest::newRow("release back past both thresholds")
            << QList<double>{-90, -10, -10} << -10.0 << QList<int>{R, P, N} << false;
    }
    void gestures() {
        QFETCH(QList<double>, moves);
        QFETCH(double, upAt);
        QFETCH(QList<int>, states);
        QFETCH(bool, fires);
        PullDownTracker t;
        for (int i = 0; i < moves.size(); ++i) {
            t.move(moves[i]);
            QCOMPARE(int(t.state()), states[i]);
        }
        // up() has to run before the state is compared, since it ends the gesture: Disarmed when
        // it fired, Armed again when it did not.
        QCOMPARE(t.up(upAt), fires);
        QCOMPARE(t.state(), fires ? PullDownTracker::Disarmed : PullDownTracker::Armed);
    }

    // After a refresh nothing happens until refreshTerminated; re-arming during a
    // gesture lets the gesture go on.
    void disarmedUntilTerminated() {
        PullDownTracker t;
        t.move(-100);
        QVERIFY(t.up(-100));
        // -100 would give Release on an armed tracker; here both the move and the finger up must
        // be ignored.
        t.move(-100);
        QCOMPARE(t.state(), PullDownTracker::Disarmed);
        QVERIFY(!t.up(-100));
        t.refreshTerminated();
        t.move(-60);
        QCOMPARE(t.state(), PullDownTracker::Pull);
        t.refreshTerminated();  // mid-gesture
        t.move(-100);
        QCOMPARE(t.state(), PullDownTracker::Release);
        QVERIFY(t.up(-100));
        // An armed header that never saw a move ignores a finger up.
        t.refreshTerminated();
        // -200 is far past the trigger, so the false can only come from the missing move.
        QVERIFY(!t.up(-200));
        QCOMPARE(t.state(), PullDownTracker::Armed);
    }
};

// The tracker is driven by direct calls alone, so the test needs no application object or event
// loop.
QTEST_APPLESS_MAIN(TstPullDownTracker)
#include "tst_PullDownTracker.moc"
