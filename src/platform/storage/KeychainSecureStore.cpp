/*
 * Wraps each QtKeychain job in a SecureStoreJob, which the caller gets back at once and which is
 * completed later from the keychain's finished signal. The three public methods differ only in the
 * job they build; run() does the common setup, the logging and the translation of the result.
 */
#include "platform/storage/KeychainSecureStore.h"

#include <qt6keychain/keychain.h>

#include "platform/storage/StorageLog.h"

namespace nimbi::storage {

namespace {

// A missing entry is kept apart from real failures, so callers can treat it as an ordinary answer.
// Errors not named here, such as a denied access, end as Failed.
SecureStoreJob::Status statusOf(QKeychain::Error error) {
    switch (error) {
        case QKeychain::NoError:
            return SecureStoreJob::Status::Ok;
        case QKeychain::EntryNotFound:
            return SecureStoreJob::Status::NotFound;
        case QKeychain::NoBackendAvailable:
        case QKeychain::NotImplemented:
            return SecureStoreJob::Status::Unavailable;
        default:
            return SecureStoreJob::Status::Failed;
    }
}

// Starts `keychainJob` and completes `job` from its finished signal.
template <class KeychainJob>
SecureStoreJob* run(SecureStoreJob* job, KeychainJob* keychainJob,
                    std::function<QString(KeychainJob*)> secretOf = {}) {
    // The keychain job deletes itself after it has finished, so nothing here keeps or frees it.
    keychainJob->setAutoDelete(true);
    keychainJob->setInsecureFallback(false);
    keychainJob->setKey(job->account());
    // Connected before start() so the result cannot be missed. With `job` as the context object,
    // the handler is dropped if that job is destroyed first.
    QObject::connect(
        keychainJob, &QKeychain::Job::finished, job, [job, keychainJob, secretOf](QKeychain::Job*) {
            const auto status = statusOf(keychainJob->error());
            // NotFound is not logged, being a normal outcome of a read.
            if (status == SecureStoreJob::Status::Failed ||
                status == SecureStoreJob::Status::Unavailable) {
                qCWarning(lcStorage).noquote()
                    << "secure store: a" << keychainJob->metaObject()->className()
                    << "failed:" << keychainJob->errorString();
            }
            // The secret is fetched only on success and only when secretOf was given, as
            // readSecret() does; otherwise the job completes with an empty string.
            job->complete(status,
                          status == SecureStoreJob::Status::Ok && secretOf ? secretOf(keychainJob)
                                                                           : QString(),
                          keychainJob->errorString());
        });
    keychainJob->start();
    return job;
}

}  // namespace

KeychainSecureStore::KeychainSecureStore(const QString& service, QObject* parent)
    : SecureStore(parent), m_service(service) {}

SecureStoreJob* KeychainSecureStore::readSecret(const QString& account) {
    auto* job = newJob(SecureStoreJob::Kind::Read, account);
    // The job type is spelled out because it could not be deduced from a lambda passed for a
    // std::function.
    return run<QKeychain::ReadPasswordJob>(
        job, new QKeychain::ReadPasswordJob(m_service),
        [](QKeychain::ReadPasswordJob* j) { return j->textData(); });
}

SecureStoreJob* KeychainSecureStore::writeSecret(const QString& account, const QString& secret) {
    auto* job = newJob(SecureStoreJob::Kind::Write, account);
    auto* keychainJob = new QKeychain::WritePasswordJob(m_service);
    keychainJob->setTextData(secret);
    return run<QKeychain::WritePasswordJob>(job, keychainJob);
}

SecureStoreJob* KeychainSecureStore::deleteSecret(const QString& account) {
    auto* job = newJob(SecureStoreJob::Kind::Delete, account);
    return run<QKeychain::DeletePasswordJob>(job, new QKeychain::DeletePasswordJob(m_service));
}

}  // namespace nimbi::storage
