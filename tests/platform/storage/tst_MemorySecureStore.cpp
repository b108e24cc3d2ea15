/*
 * Checks that the in-memory secure store behaves like a keychain to its callers: a job is returned
 * at once and reports its end later, through the event loop. That delay is what lets the tests
 * connect to finished() after the job was started. The store can also be told to be unavailable or
 * not to answer, which covers the outcomes that are hard to bring about with a real keychain.
 */
#include <QSignalSpy>
#include <QTest>

#include "platform/storage/MemorySecureStore.h"

using nimbi::storage::MemorySecureStore;
using nimbi::storage::SecureStoreJob;

class TestMemorySecureStore : public QObject {
    Q_OBJECT

private slots:
    // Jobs end later, in the order they were started, with the keychain's
    // outcomes.
    void jobsEndLaterInOrder() {
        MemorySecureStore store;
        QList<std::pair<SecureStoreJob::Status, QString>> seen;
        // Notes status and secret while finished() is being delivered, so no job has to be kept or
        // touched afterwards.
        auto watch = [&seen](SecureStoreJob* job) {
            QObject::connect(job, &SecureStoreJob::finished, [&seen](SecureStoreJob* j) {
                seen.append({j->status(), j->secret()});
            });
        };
        watch(store.readSecret(QStringLiteral("u")));
        watch(store.writeSecret(QStringLiteral("u"), QStringLiteral("pw")));
        watch(store.readSecret(QStringLiteral("u")));
        watch(store.deleteSecret(QStringLiteral("u")));
        watch(store.deleteSecret(QStringLiteral("u")));
        // No job may end inside the call that started it; a caller that connects afterwards would
        // miss the signal.
        QVERIFY(seen.isEmpty());
        QTRY_COMPARE(seen.size(), 5);
        using S = SecureStoreJob::Status;
        // The read before the write finds nothing, the one after it finds "pw", and the second
        // delete has nothing left to delete. Another order of working would change these outcomes.
        const decltype(seen) expected{{S::NotFound, {}},
                                      {S::Ok, {}},
                                      {S::Ok, QStringLiteral("pw")},
                                      {S::Ok, {}},
                                      {S::NotFound, {}}};
        QCOMPARE(seen, expected);
        QVERIFY(store.entries().isEmpty());
    }

    void unavailableStoreWritesNothing() {
        MemorySecureStore store;
        store.setUnavailable(true);
        SecureStoreJob* job = store.writeSecret(QStringLiteral("u"), QStringLiteral("pw"));
        QSignalSpy done(job, &SecureStoreJob::finished);
        // The spy is made after the job was started, which works only because jobs end later.
        QVERIFY(done.wait());
        QCOMPARE(done.first().first().value<SecureStoreJob*>()->status(),
                 SecureStoreJob::Status::Unavailable);
        QVERIFY(store.entries().isEmpty());
    }

    // A store that never answers (a keychain prompt nobody answers): the time
    // limit ends the job, once, and the store's late answer changes nothing.
    void unansweredJobEndsAtTheTimeLimit() {
        MemorySecureStore store;
        // Set before the job is started; the short limit keeps the test quick, well within the two
        // seconds waited below.
        store.setTimeLimit(std::chrono::milliseconds(100));
        store.setAnswering(false);
        SecureStoreJob* job = store.readSecret(QStringLiteral("u"));
        QSignalSpy done(job, &SecureStoreJob::finished);
        QVERIFY(done.wait(2000));
        QCOMPARE(done.size(), 1);
        auto* ended = done.first().first().value<SecureStoreJob*>();
        QCOMPARE(ended->status(), SecureStoreJob::Status::TimedOut);
        QVERIFY(ended->secret().isEmpty());
        // A further 300 ms, three times the limit, must bring no second finished().
        QVERIFY(!done.wait(300));
    }
};

QTEST_GUILESS_MAIN(TestMemorySecureStore)
#include "tst_MemorySecureStore.moc"
