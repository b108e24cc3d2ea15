/*
 * Takes one secret through its whole life in the session's real keychain: not there, written, read
 * back, deleted, not there again. Store calls return a job at once, and finish() turns the event
 * loop until that job reports its end, so the steps run strictly one after another. Without a
 * Secret Service on the bus the whole class is skipped rather than failed.
 */
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include "platform/storage/KeychainSecureStore.h"

using nimbi::storage::KeychainSecureStore;
using nimbi::storage::SecureStoreJob;

namespace {

// Runs `job` to its end and gives it back (it deletes itself later).
SecureStoreJob* finish(SecureStoreJob* job) {
    QSignalSpy done(job, &SecureStoreJob::finished);
    // A null result means no answer within 20 seconds; callers check for it before they touch the
    // job.
    if (!done.wait(20000)) return nullptr;
    return job;
}

}  // namespace

// The real keychain: the Secret Service on the session bus, which
// scripts/test provides with a throwaway gnome-keyring.
class TestKeychainSecureStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        auto bus = QDBusConnection::sessionBus();
        if (!bus.isConnected() || !bus.interface() ||
            !bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"))) {
            // A skip in initTestCase() skips the test functions of the class too.
            QSKIP(
                "no Secret Service on the session bus: run scripts/test, which starts an "
                "unlocked gnome-keyring in a private D-Bus session");
        }
    }

    void writeReadDeleteAgainstTheKeychain() {
        // A fresh service name for each run, so entries left by an interrupted run cannot be found
        // by the first read.
        KeychainSecureStore store(QStringLiteral("NimbiTest-") + QUuid::createUuid().toString());
        const QString account = QStringLiteral("keychain-user");
        // Accents, a space and separator characters show that the text survives storage unchanged.
        const QString secret = QStringLiteral("pâss wörd&=;");

        SecureStoreJob* job = finish(store.readSecret(account));
        QVERIFY(job);
        // A missing entry has its own status, so callers can tell it from a keychain that failed.
        QCOMPARE(job->status(), SecureStoreJob::Status::NotFound);

        job = finish(store.writeSecret(account, secret));
        QVERIFY(job);
        QVERIFY2(job->ok(), qPrintable(job->errorString()));

        job = finish(store.readSecret(account));
        QVERIFY(job);
        QVERIFY2(job->ok(), qPrintable(job->errorString()));
        QCOMPARE(job->secret(), secret);

        job = finish(store.deleteSecret(account));
        QVERIFY(job);
        QVERIFY2(job->ok(), qPrintable(job->errorString()));

        job = finish(store.readSecret(account));
        QVERIFY(job);
        QCOMPARE(job->status(), SecureStoreJob::Status::NotFound);
    }
};

// The D-Bus answers need an event loop but no window system.
QTEST_GUILESS_MAIN(TestKeychainSecureStore)
#include "tst_KeychainSecureStore.moc"
