// The snap tool from the command line: pictures of the asked size, the device
// options taken into account, and clear errors for bad options.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TstSnap : public QObject {
    Q_OBJECT

    QString samples() const {
        return qEnvironmentVariable("NIMBI_SOURCE_DIR") + QStringLiteral("/tools/snap/samples/");
    }
    int run(const QStringList& args, QByteArray* err = nullptr) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        p.setProcessEnvironment(env);
        p.start(qEnvironmentVariable("NIMBI_SNAP"), args);
        if (!p.waitForFinished(60000)) return -1;
        if (err) *err = p.readAllStandardError();
        return p.exitCode();
    }

private slots:
    // A screen at a size and density, in landscape and on the desktop branch:
    // the app's action bar is drawn at the top, its gradient from white down to
    // its chrome colour, as high as the density asks.
    void screens_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QStringList{"--size", "480x800"} << QSize(480, 800);
        QTest::newRow("landscape 320")
            << QStringList{"--density", "320", "--orientation", "landscape"} << QSize(800, 480);
        QTest::newRow("desktop") << QStringList{"--platform", "desktop", "--size", "640x480"}
                                 << QSize(640, 480);
        QTest::newRow("other brand, French")
            << QStringList{"--brand", "TOVAL", "--locale", "fr_FR"} << QSize(480, 800);
    }
    void screens() {
        QFETCH(QStringList, options);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("shot.png"));
        QByteArray err;
        QCOMPARE(run(QStringList{"--qml", samples() + "ListScreen.qml", "-o", out} + options, &err),
                 0);
        const QImage image(out);
        QCOMPARE(image.size(), size);
        const int barHeight = options.contains(QStringLiteral("320")) ? 86 : 43;
        const QColor top = image.pixelColor(image.width() / 3, 1);
        const QColor bottom = image.pixelColor(image.width() / 3, barHeight - 2);
        QVERIFY2(top.lightness() > 240, qPrintable(top.name()));
        QVERIFY2(bottom.lightness() < top.lightness() - 10, qPrintable(bottom.name()));
    }

    // Every sample screen of the tool draws, and without a QML warning: a screen
    // that comes to refuse its sample's model (a property typed more narrowly),
    // or a sample that gives a model what it cannot take, fails here.
    void everySampleDraws_data() {
        QTest::addColumn<QString>("sample");
        const QStringList files =
            QDir(samples()).entryList(QStringList{QStringLiteral("*.qml")}, QDir::Files);
        for (const QString& f : files) {
            // The samples' records, which the screens take in.
            if (f.startsWith(QStringLiteral("Sample"))) continue;
            QTest::newRow(qPrintable(f)) << f;
        }
    }
    void everySampleDraws() {
        QFETCH(QString, sample);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("shot.png"));
        QByteArray err;
        const int status =
            run(QStringList{"--qml", samples() + sample, "--size", "480x800", "-o", out}, &err);
        QVERIFY2(status == 0, err.constData());
        QVERIFY(!QImage(out).isNull());
        for (const QByteArray& line : err.split('\n'))
            QVERIFY2(!line.contains("file://") && !line.contains("qrc:/"), line.constData());
    }

    // A component on its own takes its own size.
    void componentAtItsSize() {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("gear.png"));
        QCOMPARE(run({"--type", "Nimbi.Components/SettingsButton", "-o", out}), 0);
        QCOMPARE(QImage(out).size(), QSize(36, 36));
    }

    void badOptions_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("nothing to draw")
            << QStringList{"-o", "x.png"} << QByteArray("one of --qml or --type");
        QTest::newRow("bad size") << QStringList{"--type", "Nimbi.Components/BusyGroup",
                                                 "--size", "big",
                                                 "-o",     "x.png"}
                                  << QByteArray("WxH");
        QTest::newRow("bad density")
            << QStringList{"--type", "Nimbi.Components/BusyGroup", "--density", "300", "-o",
                           "x.png"}
            << QByteArray("160, 240 or 320");
        QTest::newRow("unknown type")
            << QStringList{"--type", "Nimbi.Components/Nothing", "-o", "x.png"}
            << QByteArray("Nothing");
        QTest::newRow("unknown property")
            << QStringList{"--type", "Nimbi.Components/BusyGroup", "--set", "nope=1", "-o", "x.png"}
            << QByteArray("no property nope");
    }
    void badOptions() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        QByteArray err;
        QCOMPARE(run(args, &err), 2);
        QVERIFY2(err.contains(message), err.constData());
    }
};

QTEST_GUILESS_MAIN(TstSnap)
#include "tst_Snap.moc"
