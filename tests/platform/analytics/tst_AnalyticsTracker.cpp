/*
 * Exercises the analytics tracker against a collector that runs inside the test process. Tests
 * that expect hits hand the collector's address to the tracker and wait for the event loop to
 * deliver them; the others take the address from the application settings. Those settings are one
 * shared instance, so each test that depends on the address writes it first. Privacy is checked
 * along with delivery: no traffic without an address, and no hit content in the log.
 */
#include <QSignalSpy>
#include <QTest>

#include "platform/analytics/AnalyticsTracker.h"
#include "platform/runtime/AppSettings.h"
#include "support/LocalCollector.h"

using nimbi::analytics::AnalyticsTracker;
using nimbi::runtime::AppSettings;

class TestAnalyticsTracker : public QObject {
    Q_OBJECT

private slots:
    // A page view and an event, each one form-encoded POST with the property
    // and the run's client id; values with form delimiters survive.
    void hitsReachTheCollector() {
        LocalCollector collector;
        AnalyticsTracker tracker(QStringLiteral("NB-1"), collector.url());
        QVERIFY(tracker.isEnabled());
        tracker.trackPageView(QStringLiteral("/login"));
        tracker.trackEvent(QStringLiteral("Login"), QStringLiteral("login"),
                           QStringLiteral("jean+marie&co=1 é"));
        // Sending is asynchronous, so this runs the event loop until both hits have arrived; the
        // checks below rely on both entries being there and on their order.
        QTRY_COMPARE(collector.hits.size(), 2);
        const auto& view = collector.hits[0];
        QCOMPARE(view.at("t"), QStringLiteral("pageview"));
        QCOMPARE(view.at("dp"), QStringLiteral("/login"));
        QCOMPARE(view.at("tid"), QStringLiteral("NB-1"));
        QCOMPARE(view.at("cid"), tracker.clientId());
        const auto& event = collector.hits[1];
        QCOMPARE(event.at("t"), QStringLiteral("event"));
        QCOMPARE(event.at("ec"), QStringLiteral("Login"));
        QCOMPARE(event.at("ea"), QStringLiteral("login"));
        // Unescaped, the + would decode as a space and the & would end the field early, so an
        // exact match proves the label was escaped on sending.
        QCOMPARE(event.at("el"), QStringLiteral("jean+marie&co=1 é"));
        // The event was sent without a numeric value, so the field must be absent rather than
        // empty or zero.
        QCOMPARE(event.count("ev"), 0u);
        // The collector records a hit before the tracker has handled the reply, so the pending
        // count may reach zero a little later.
        QTRY_COMPARE(tracker.pendingCount(), 0);
    }

    // No collector address: nothing leaves the device.
    void noAddressSendsNothing() {
        LocalCollector collector;
        // The setting is cleared explicitly, since another test or a stored configuration may have
        // left an address in the shared settings.
        AppSettings::instance().setValue(QStringLiteral("analytics"),
                                         QStringLiteral("collectorUrl"), QString());
        AnalyticsTracker tracker(QStringLiteral("NB-1"));
        QVERIFY(!tracker.isEnabled());
        tracker.trackPageView(QStringLiteral("/login"));
        tracker.trackEvent(QStringLiteral("Login"), QStringLiteral("login"), QStringLiteral("u"));
        QCOMPARE(tracker.pendingCount(), 0);
        // Gives a connection started by mistake time to arrive; checking at once would pass even
        // if one were on its way.
        QTest::qWait(100);
        QCOMPARE(collector.connections, 0);
    }

    // Each row pairs a raw setting with the address it must yield. The https row has spaces around
    // the address to show that they are trimmed. Rejected settings yield an empty URL. These
    // addresses are parsed but not contacted.
    void collectorAddressFromTheSettings_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QUrl>("expected");
        QTest::newRow("http") << "http://127.0.0.1:9/collect" << QUrl("http://127.0.0.1:9/collect");
        QTest::newRow("https") << " https://stats.example/c " << QUrl("https://stats.example/c");
        QTest::newRow("empty") << "" << QUrl();
        QTest::newRow("not a web address") << "file:///etc/passwd" << QUrl();
        QTest::newRow("no host") << "http://" << QUrl();
    }
    void collectorAddressFromTheSettings() {
        QFETCH(QString, setting);
        QFETCH(QUrl, expected);
        AppSettings::instance().setValue(QStringLiteral("analytics"),
                                         QStringLiteral("collectorUrl"), setting);
        // A non-empty setting that is rejected must also produce a warning, and ignoreMessage
        // fails the test if none comes. An empty setting is the normal way to switch analytics
        // off, so no warning is demanded for it.
        if (expected.isEmpty() && !setting.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("not an http\\(s\\) address")));
        QCOMPARE(AnalyticsTracker::collectorFromSettings(), expected);
    }

    // A refused hit is logged with its status only.
    void refusedHitIsLoggedWithoutItsContent() {
        LocalCollector collector;
        collector.setStatus(500);
        AnalyticsTracker tracker(QStringLiteral("NB-1"), collector.url());
        QSignalSpy finished(&tracker, &AnalyticsTracker::hitFinished);
        // The pattern is anchored at both ends, so a message that also carried the label "someone"
        // or the address would not match, and the expected warning would be reported as missing.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^an analytics hit was not "
                                                               "accepted: HTTP status 500$")));
        tracker.trackEvent(QStringLiteral("Login"), QStringLiteral("login"),
                           QStringLiteral("someone"));
        // The reply arrives through the event loop, so the signal is awaited here; its first
        // argument tells whether the hit was accepted.
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().toBool(), false);
    }
};

QTEST_GUILESS_MAIN(TestAnalyticsTracker)
#include "tst_AnalyticsTracker.moc"
