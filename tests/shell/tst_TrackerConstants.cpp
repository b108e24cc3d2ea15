/*
 * Checks which analytics id is picked for a host address and a pair of debug flags, and that the
 * debug status is worked out on first request and then kept. The ids and hosts are first written
 * to the process-wide settings, which the table-driven test then relies on. The flags are passed
 * in as arguments, so every combination can be tried in one build.
 */
#include <QTest>

#include "platform/runtime/AppSettings.h"
#include "shell/application/TrackerConstants.h"
#include "shell/util/RuntimeCapabilities.h"

using nimbi::runtime::AppSettings;
using nimbi::shell::RuntimeCapabilities;
using nimbi::shell::TrackerConstants;

class TestTrackerConstants : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        auto& s = AppSettings::instance();
        // One-letter ids make a failed comparison show at once which setting was picked.
        s.setValue(QStringLiteral("analytics"), QStringLiteral("webIdRecette"),
                   QStringLiteral("R"));
        s.setValue(QStringLiteral("analytics"), QStringLiteral("webIdProd"), QStringLiteral("P"));
        s.setValue(QStringLiteral("analytics"), QStringLiteral("webIdLocal"), QStringLiteral("L"));
        s.setValue(QStringLiteral("analytics"), QStringLiteral("recetteHost"),
                   QStringLiteral("http://recette.portal.example"));
        s.setValue(QStringLiteral("analytics"), QStringLiteral("prodHost"),
                   QStringLiteral("http://www.portal.example"));
    }

    void webId_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("debugBuild");
        QTest::addColumn<bool>("debugger");
        QTest::addColumn<QString>("expected");
        const QString prod = QStringLiteral("http://www.portal.example");
        const QString recette = QStringLiteral("http://recette.portal.example");
        QTest::newRow("production") << prod << false << false << "P";
        QTest::newRow("acceptance") << recette << false << false << "R";
        QTest::newRow("trailing slash is another host") << prod + u'/' << false << false << "L";
        // Port 80 is the default for http, yet the row expects L: addresses must match as text,
        // not as equivalent URLs.
        QTest::newRow("port is another host")
            << prod + QStringLiteral(":80") << false << false << "L";
        QTest::newRow("secure scheme is another host")
            << QStringLiteral("https://www.portal.example") << false << false << "L";
        QTest::newRow("no address") << QString() << false << false << "L";
        // Only both flags together override the host: prod gives L here, but still P with the
        // debug build flag alone.
        QTest::newRow("debug build under a debugger") << prod << true << true << "L";
        QTest::newRow("debug build alone keeps the host's") << prod << true << false << "P";
        QTest::newRow("debugger alone keeps the host's") << recette << false << true << "R";
    }
    void webId() {
        QFETCH(QString, host);
        QFETCH(bool, debugBuild);
        QFETCH(bool, debugger);
        QFETCH(QString, expected);
        QCOMPARE(TrackerConstants::getWebId(host, debugBuild, debugger), expected);
    }

    void isDebugFollowsTheBuildAndIsDecidedOnce() {
        // Holds only while nothing earlier in the process has called isDebug(). Qt Test runs slots
        // in declaration order, so the webId rows come first and must leave the status
        // undetermined.
        QVERIFY(!RuntimeCapabilities::hasDeterminedDebugStatus());
        const bool first = RuntimeCapabilities::isDebug();
        QVERIFY(RuntimeCapabilities::hasDeterminedDebugStatus());
        QCOMPARE(RuntimeCapabilities::isDebug(), first);
#ifdef NDEBUG
        QVERIFY(!first);
#else
        QVERIFY(first);
#endif
    }
};

QTEST_GUILESS_MAIN(TestTrackerConstants)
#include "tst_TrackerConstants.moc"
