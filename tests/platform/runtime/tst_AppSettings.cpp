/*
 * Loads INI files through AppSettings and checks what its typed getters return, both for the
 * settings file in the source tree and for small files written on the fly. Expected warnings are
 * announced before the call that logs them, because QTest fails a test whose announced message
 * never comes. Loading is also checked as all or nothing: a refused file must leave the earlier
 * values and path in place.
 */
#include "platform/runtime/AppSettings.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using nimbi::runtime::AppSettings;

// The tests share one temporary folder that lives as long as this object, so file names must
// differ between them.
class TestAppSettings : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Returns an empty path when the file cannot be opened. The file closes on return, so its
    // content is on disk before load() reads it.
    QString write(const QString& name, const QByteArray& content) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(content);
        return path;
    }

private slots:
    void theShippedFileHoldsTheServiceGroup() {
        AppSettings settings;
        QVERIFY(settings.load(qEnvironmentVariable("NIMBI_SOURCE_DIR") + "/config/nimbi.ini"));
        QCOMPARE(settings.text("service", "host"), "http://127.0.0.1:8400");
        QCOMPARE(settings.text("service", "context"), "velmar");
        QCOMPARE(settings.text("service", "endpoint"), "messagebroker/amf");
        QCOMPARE(settings.text("service", "channelId"), "my-amf");
        // The fallback is the opposite of the expected value, so false can come only from the
        // file.
        QCOMPARE(settings.flag("service", "pollingEnabled", true), false);
        QCOMPARE(settings.integer("service", "timeoutSeconds"), 60);
    }

    void defaultsStandWhenValuesAreMissingOrWrong() {
        AppSettings settings;
        QVERIFY(settings.load(write("a.ini", "[links]\nhost=a,b\nsize=big\nflag=maybe\n")));
        // An unquoted comma makes a list for INI readers such as QSettings; here the text must
        // come back whole.
        QCOMPARE(settings.text("links", "host"), "a,b");
        QCOMPARE(settings.text("links", "absent", "fallback"), "fallback");
        QCOMPARE(settings.value("links", "absent", 7), QVariant(7));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("links/size is not a whole number"));
        QCOMPARE(settings.integer("links", "size", 20), 20);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("links/flag is not true or false"));
        QCOMPARE(settings.flag("links", "flag", true), true);
    }

    void aMissingOrBrokenFileKeepsWhatWasLoaded() {
        AppSettings settings;
        QVERIFY(settings.load(write("good.ini", "[service]\nhost=http://portal\n")));
        // One sentence each, naming the file and what is wrong with it.
        const struct {
            QString path;
            const char* says;
        } bad[] = {
            {dir.filePath("absent.ini"), "does not exist"},
            {dir.path(), "is not a file"},
            {write("empty.ini", ""), "is empty"},
            {write("broken.ini", "[service\nhost=http://other\n"), "is not a settings file"},
        };
        // One settings object goes through all four refusals, so the checks after the loop also
        // cover their combined effect.
        for (const auto& b : bad) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(b.says));
            QString error;
            QVERIFY(!settings.load(b.path, &error));
            QVERIFY2(error.contains(b.path) && error.contains(QLatin1String(b.says)),
                     qPrintable(error));
        }
        QCOMPARE(settings.text("service", "host"), "http://portal");
        QCOMPARE(settings.filePath(), dir.filePath("good.ini"));
    }
};

QTEST_MAIN(TestAppSettings)
#include "tst_AppSettings.moc"
