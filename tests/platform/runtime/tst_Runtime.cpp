/*
 * Tests the runtime layer: the clock, deferred steps, the stack trace, the platform values and the
 * replaceable system services. Platform and the system services are process-wide, so what one test
 * sets would reach the next. cleanup() resets the overrides and environment variables, and the
 * services test puts the system's own back itself. For platform values, an override wins over the
 * environment, which wins over what the system reports.
 */
#include "platform/runtime/Platform.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SystemServices.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using nimbi::runtime::Platform;

namespace {

// Notes the calls instead of carrying them out, so exit() can be tested without ending the test
// process.
struct RecordingServices : nimbi::runtime::SystemServices {
    QList<QUrl> opened;
    QList<int> exits;
    bool openUrl(const QUrl& url) override {
        opened << url;
        return true;
    }
    void exit(int code) override { exits << code; }
};

}  // namespace

class TestRuntime : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this after each test function and after each data row, so the versionString rows
    // do not see one another's settings.
    void cleanup() {
        Platform::instance().clearOverrides();
        for (const char* name : {"NIMBI_RUNTIME_VERSION", "NIMBI_SCREEN_SIZE", "NIMBI_DENSITY",
                                 "NIMBI_ORIENTATION", "NIMBI_KEYBOARD_RECT"})
            qunsetenv(name);
    }

    void clockCountsUpFromStart() {
        const qint32 first = nimbi::runtime::getTimer();
        QVERIFY(first >= 0);
        QTest::qWait(5);
        // Not strictly greater, so a coarse clock does not fail the test.
        QVERIFY(nimbi::runtime::getTimer() >= first);
    }

    // Queue order is 1, the throwing step, 2, the step of the deleted object, then 3, which joins
    // only when 1 runs. Hence the trace 1, 2, 3: a failing step does not stop those behind it, and
    // a step whose context object is gone is dropped.
    void callLaterRunsStepsInOrderAfterTheCurrentOne() {
        QObject context;
        QStringList trace;
        nimbi::runtime::callLater(&context, [&] {
            trace << "1";
            // Runs after the outer step has ended; trace belongs to the test function, so the
            // reference still holds.
            nimbi::runtime::callLater(&context, [&] { trace << "3"; });  // a second step
        });
        nimbi::runtime::callLater(&context, [&] { throw std::runtime_error("step broke"); });
        nimbi::runtime::callLater(&context, [&] { trace << "2"; });
        auto* gone = new QObject;
        nimbi::runtime::callLater(gone, [&] { trace << "never"; });
        delete gone;
        // Nothing may run inside callLater() itself; the steps need the event loop, which
        // QTRY_COMPARE turns.
        QVERIFY(trace.isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("deferred step failed: step broke"));
        QTRY_COMPARE(trace, (QStringList{"1", "2", "3"}));
    }

    void stackTraceIsTextWhereAvailable() {
#if defined(__GLIBC__)
        QVERIFY(nimbi::runtime::currentStackTrace().contains('\n'));
#endif
    }

    void versionString_data() {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("env");
        QTest::addColumn<QString>("expected");  // empty: the system's own
        QTest::newRow("system") << ""
                                << ""
                                << "";
        QTest::newRow("environment") << ""
                                     << "AND 13"
                                     << "AND 13";
        QTest::newRow("API over environment") << "IOS 16.1"
                                              << "AND 13"
                                              << "IOS 16.1";
        QTest::newRow("API") << "QNX 2.1"
                             << ""
                             << "QNX 2.1";
    }

    void versionString() {
        QFETCH(QString, api);
        QFETCH(QString, env);
        QFETCH(QString, expected);
        // An empty column leaves the variable unset rather than set to an empty text.
        if (!env.isEmpty()) qputenv("NIMBI_RUNTIME_VERSION", env.toUtf8());
        // An empty override counts as none: the "environment" row passes one and still gets the
        // variable's value.
        Platform::instance().setVersionOverride(api);
        const QString version = Platform::instance().versionString();
        if (expected.isEmpty()) {
            QCOMPARE(version, Platform::systemVersionString());
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
            QVERIFY(version.startsWith("LNX "));
#endif
        } else {
            QCOMPARE(version, expected);
        }
    }

    // The rows sit on both sides of the limits: 199 gives 160, 200 and 280 both give 240, and 281
    // gives 320.
    void densityClassification_data() {
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<int>("densityClass");
        QTest::newRow("96") << 96.0 << 160;
        QTest::newRow("199") << 199.0 << 160;
        QTest::newRow("200") << 200.0 << 240;
        QTest::newRow("280") << 280.0 << 240;
        QTest::newRow("281") << 281.0 << 320;
        QTest::newRow("480") << 480.0 << 320;
    }

    void densityClassification() {
        QFETCH(qreal, dpi);
        QFETCH(int, densityClass);
        QCOMPARE(Platform::classifyDensity(dpi), densityClass);
    }

    // The sequence matters, since the signal counts further down add up over all the setters
    // called before them.
    void screenOverridesWinAndNotify() {
        Platform& p = Platform::instance();
        QSignalSpy size(&p, &Platform::screenSizeChanged);
        QSignalSpy orientation(&p, &Platform::orientationChanged);
        QSignalSpy density(&p, &Platform::densityClassChanged);
        QSignalSpy keyboard(&p, &Platform::keyboardRectChanged);

        // Setting a variable sends no signal; the getters simply return the new value when asked.
        qputenv("NIMBI_SCREEN_SIZE", "600x1024");
        qputenv("NIMBI_DENSITY", "240");
        QCOMPARE(p.screenSize(), QSize(600, 1024));
        QCOMPARE(p.orientation(), Platform::Portrait);  // follows the size
        QCOMPARE(p.densityClass(), 240);

        p.setScreenSizeOverride(QSize(800, 480));
        QCOMPARE(p.screenSize(), QSize(800, 480));
        // With no orientation set, it comes from the size: 800 is wider than 480, so landscape.
        QCOMPARE(p.orientation(), Platform::Landscape);
        p.setScreenSizeOverride(QSize(800, 480));  // the same value: no signal
        p.setOrientationOverride(Platform::Portrait);
        QCOMPARE(p.orientation(), Platform::Portrait);
        p.setDensityOverride(320);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Ignoring density class 300"));
        // A refused class is logged and leaves the previous 320 standing, without a signal.
        p.setDensityOverride(300);
        QCOMPARE(p.densityClass(), 320);
        QCOMPARE(p.keyboardRect(), QRectF());
        p.setKeyboardRectOverride(QRectF(0, 500, 480, 300));
        QCOMPARE(p.keyboardRect(), QRectF(0, 500, 480, 300));
        QCOMPARE(size.count(), 1);
        // Once when the new size turned portrait into landscape, and once for the explicit
        // override back to portrait.
        QCOMPARE(orientation.count(), 2);
        QCOMPARE(density.count(), 1);
        QCOMPARE(keyboard.count(), 1);

        // Falls back to the environment values set at the start. The keyboard has no variable yet,
        // so its rectangle becomes empty again, which is the second keyboard signal.
        p.clearOverrides();
        QCOMPARE(p.screenSize(), QSize(600, 1024));
        QCOMPARE(p.densityClass(), 240);
        QCOMPARE(keyboard.count(), 2);
        // The four numbers are x, y, width and height.
        qputenv("NIMBI_KEYBOARD_RECT", "0,600,600,424");
        qputenv("NIMBI_ORIENTATION", "landscape");
        QCOMPARE(p.keyboardRect(), QRectF(0, 600, 600, 424));
        // The variable wins over the size, which is still 600x1024 and would give portrait.
        QCOMPARE(p.orientation(), Platform::Landscape);
    }

    void systemServicesCanBeReplaced() {
        RecordingServices fake;
        nimbi::runtime::setSystemServices(&fake);
        QVERIFY(nimbi::runtime::systemServices().openUrl(QUrl("https://example.org/maps?q=x")));
        nimbi::runtime::systemServices().exit(3);
        // A null pointer brings the system's own services back, which the last check needs.
        nimbi::runtime::setSystemServices(nullptr);
        QCOMPARE(fake.opened, (QList<QUrl>{QUrl("https://example.org/maps?q=x")}));
        QCOMPARE(fake.exits, (QList<int>{3}));

        // The system's own opener takes web addresses only.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not http or https"));
        // Refused before anything is opened: the call returns false and logs why.
        QVERIFY(!nimbi::runtime::systemServices().openUrl(QUrl("file:///etc/passwd")));
    }
};

QTEST_MAIN(TestRuntime)
#include "tst_Runtime.moc"
