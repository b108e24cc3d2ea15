#pragma once

#include <QObject>
#include <QString>

#include <chrono>

namespace nimbi::storage {

// One asynchronous operation on the secure store. It ends exactly once with
// finished(), later on the UI thread (never inside the call that started it),
// and deletes itself after its listeners have run. No event loop is ever run
// while waiting. A job the store has not answered within its store's time
// limit (a keychain prompt nobody answers, a service that hangs) ends with
// TimedOut; the store's late answer is then dropped.
class SecureStoreJob : public QObject {
    Q_OBJECT

public:
    enum class Kind { Read, Write, Delete };
    enum class Status {
        Ok,
        // Read or delete of an account that has no entry.
        NotFound,
        // No secure storage on this device (and no insecure fallback is used).
        Unavailable,
        Failed,
        // No answer within the store's time limit.
        TimedOut,
    };
    Q_ENUM(Status)

    Kind kind() const { return m_kind; }
    QString account() const { return m_account; }
    Status status() const { return m_status; }
    bool ok() const { return m_status == Status::Ok; }
    // The secret of a read that succeeded; empty otherwise. Never log it.
    QString secret() const { return m_secret; }
    // What went wrong, for the log; it never holds the secret.
    QString errorString() const { return m_errorString; }

    // For the back-ends: records the outcome, emits finished() and schedules
    // the job's deletion. Later calls are ignored.
    void complete(Status status, const QString& secret = {}, const QString& errorString = {});

signals:
    void finished(nimbi::storage::SecureStoreJob* job);

protected:
    friend class SecureStore;
    SecureStoreJob(Kind kind, const QString& account, QObject* parent);

private:
    Kind m_kind;
    QString m_account;
    Status m_status = Status::Failed;
    QString m_secret;
    QString m_errorString;
    bool m_done = false;
};

// The device's secure credential storage: one secret per account name of a
// service. The program's store is chosen once (the platform keychain in the
// app, an in-memory one in unit tests) and reached with defaultStore().
class SecureStore : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds DEFAULT_TIME_LIMIT{10};

    using QObject::QObject;

    // The store the app uses; created on first use as a KeychainSecureStore
    // for the service name of the settings ([secureStore] service, default
    // "Nimbi") with the time limit of the settings ([secureStore]
    // timeoutSeconds; missing or not a positive whole number: the default,
    // with a warning), unless setDefaultStore() gave another one first.
    static SecureStore* defaultStore();
    // Replaces the default store (not owned; null goes back to the keychain).
    static void setDefaultStore(SecureStore* store);

    // Each call starts one job and returns it; connect to its finished()
    // signal at once (it cannot fire before control returns to the event loop).
    virtual SecureStoreJob* readSecret(const QString& account) = 0;
    virtual SecureStoreJob* writeSecret(const QString& account, const QString& secret) = 0;
    virtual SecureStoreJob* deleteSecret(const QString& account) = 0;

    // The time a job has for its answer; zero or less gives the default.
    std::chrono::milliseconds timeLimit() const { return m_timeLimit; }
    void setTimeLimit(std::chrono::milliseconds limit);

protected:
    // A new job of this store, its time limit running.
    SecureStoreJob* newJob(SecureStoreJob::Kind kind, const QString& account);

private:
    std::chrono::milliseconds m_timeLimit = DEFAULT_TIME_LIMIT;
};

}  // namespace nimbi::storage
