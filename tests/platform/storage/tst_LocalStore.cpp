/*
 * Checks LocalStore against the files it writes: sharing between openers, flushing, refused names,
 * failed writes, unreadable files and the write at program end. Stores are shared by name within
 * the process, so the tests use different names to stay apart. Files are read back by other means
 * than LocalStore, since a second opener would only show the shared content in memory. The
 * end-of-run case needs a process that really ends, so it starts a small helper program.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "platform/storage/LocalStore.h"

using nimbi::storage::LocalStore;

namespace {

// A file that cannot be opened gives an empty text, so "not on disk yet" can be checked whether or
// not the file exists.
QString fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Collects the messages logged while it lives.
struct LogCapture {
    // Static because Qt takes a plain function as message handler, and a lambda that captures
    // cannot become one. For the same reason only one capture should live at a time.
    static inline QStringList messages;
    QtMessageHandler previous;
    LogCapture() {
        messages.clear();
        previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& m) { messages.append(m); });
    }
    // Gives back the handler found at the start; until then messages do not reach the test log.
    ~LogCapture() { qInstallMessageHandler(previous); }
};

}  // namespace

class TestLocalStore : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // Comes before the first getLocal(), so the stores of these tests land in the temporary
        // folder.
        LocalStore::setStorageDirectory(m_dir.path());
    }

    // Every opener of a name works on one content; a value reaches disk only
    // with a flush.
    void openersShareOneContentAndFlushWrites() {
        auto a = LocalStore::getLocal(QStringLiteral("shared"));
        auto b = LocalStore::getLocal(QStringLiteral("shared"));
        // The same object, not merely equal content.
        QCOMPARE(a.get(), b.get());
        QVERIFY(a->isEmpty());
        a->setValue(QStringLiteral("k"), QStringLiteral("v1"));
        QCOMPARE(b->value(QStringLiteral("k")).toString(), QStringLiteral("v1"));
        QVERIFY(!fileText(a->filePath()).contains(QStringLiteral("v1")));
        QVERIFY(a->flush());
        QVERIFY(fileText(a->filePath()).contains(QStringLiteral("k=v1")));
        // Cleared through one opener and flushed through the other, so both content and pending
        // changes are shared.
        b->clear();
        QVERIFY(a->isEmpty());
        QVERIFY(a->flush());
        QVERIFY(!fileText(a->filePath()).contains(QStringLiteral("k=")));
        QVERIFY(!LocalStore::getLocal(QStringLiteral("other"))->contains(QStringLiteral("k")));
    }

    void namesThatAreNotFileNamesAreRefused() {
        // The empty name, path separators, parent folders and spaces are refused with an
        // exception, before a file could end up outside the storage folder.
        for (const char* name : {"", "../x", "a/b", "..", "a b"})
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                     LocalStore::getLocal(QString::fromLatin1(name)));
    }

    // A disk that refuses the write: logged without the value, the contents
    // stay in memory, and the next flush that can write does.
    void failedWriteIsLoggedAndKeepsTheContents() {
        // Opened before the folder is put in its way, so only the write is disturbed and not the
        // loading.
        auto store = LocalStore::getLocal(QStringLiteral("blocked"));
        // A folder where the file should be: no write can replace it.
        QVERIFY(QDir().mkpath(store->filePath()));
        store->setValue(QStringLiteral("wvelmar_login"), QStringLiteral("secret-user-name"));
        {
            LogCapture log;
            QVERIFY(!store->flush());
            // One message for one failed flush; it names the store but must not show the stored
            // value, which may be personal.
            QCOMPARE(LogCapture::messages.size(), 1);
            QVERIFY(LogCapture::messages[0].contains(QStringLiteral("blocked")));
            QVERIFY(!LogCapture::messages[0].contains(QStringLiteral("secret-user-name")));
        }
        QCOMPARE(store->value(QStringLiteral("wvelmar_login")).toString(),
                 QStringLiteral("secret-user-name"));
        QVERIFY(QDir(store->filePath()).removeRecursively());
        // No value was set since the failed flush, so the store must have remembered that its
        // contents are still unwritten.
        QVERIFY(store->flush());
        QVERIFY(fileText(store->filePath()).contains(QStringLiteral("secret-user-name")));
    }

    // A file that cannot be parsed is kept aside, not overwritten.
    void brokenFileIsSetAside() {
        const QString path = m_dir.filePath(QStringLiteral("broken.ini"));
        {
            // The inner block closes the file, so its text is on disk before the store reads it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[unterminated\nwvelmar_login=someone\n");
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read")));
        auto store = LocalStore::getLocal(QStringLiteral("broken"));
        QVERIFY(store->isEmpty());
        // The old text moves to a file with ".broken" added to its name, while the store itself
        // starts empty.
        QVERIFY(fileText(path + QStringLiteral(".broken")).contains(QStringLiteral("someone")));
        store->setValue(QStringLiteral("a"), 1);
        QVERIFY(store->flush());
        // Checked again after a flush, which writes a new file under the original name and must
        // leave the set-aside one alone.
        QVERIFY(fileText(path + QStringLiteral(".broken")).contains(QStringLiteral("someone")));
    }

    // What is only in memory when the program ends is written on the way out.
    void endOfRunWritesTheStore() {
        QTemporaryDir dir;
        QProcess writer;
        // The variable holds the helper's path. The helper gets folder, store, key and value, sets
        // the value without flushing and quits through its event loop.
        writer.start(qEnvironmentVariable("NIMBI_STORE_WRITER"),
                     {dir.path(), QStringLiteral("NIMBI_VELMAR_SO"),
                      QStringLiteral("wvelmar_autologin"), QStringLiteral("true")});
        QVERIFY(writer.waitForFinished(30000));
        // The helper returns 2 when the number of arguments is wrong.
        QCOMPARE(writer.exitCode(), 0);
        // Read with plain QSettings, so the check does not depend on LocalStore's own reading.
        QSettings written(dir.filePath(QStringLiteral("NIMBI_VELMAR_SO.ini")),
                          QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("wvelmar_autologin")).toString(),
                 QStringLiteral("true"));
    }
};

QTEST_GUILESS_MAIN(TestLocalStore)
#include "tst_LocalStore.moc"
