/*
 * Answers jobs from a hash through the event queue, so a job completes only once the event loop
 * runs. The three operations pass their work to answer(), which applies the two failure switches.
 */
#include "platform/storage/MemorySecureStore.h"

#include "platform/runtime/Runtime.h"

namespace nimbi::storage {

SecureStoreJob* MemorySecureStore::answer(SecureStoreJob* job,
                                          std::function<void(SecureStoreJob*)> work) {
    // Read when the job is started, so switching answers back on does not revive an earlier job.
    if (!m_answering) return job;
    // Queued behind the events already waiting, so jobs end in the order they
    // were started and never inside the caller.
    runtime::callLater(job, [this, job, work = std::move(work)] {
        // Read when the queued step runs, so the switch also affects jobs started but not yet
        // answered.
        if (m_unavailable) {
            job->complete(SecureStoreJob::Status::Unavailable, {},
                          QStringLiteral("no secure storage"));
            return;
        }
        work(job);
    });
    return job;
}

SecureStoreJob* MemorySecureStore::readSecret(const QString& account) {
    return answer(newJob(SecureStoreJob::Kind::Read, account), [this](SecureStoreJob* job) {
        // Looked up when the job's turn comes: a read started right after a write of the same
        // account finds the new secret.
        auto it = m_entries.constFind(job->account());
        if (it == m_entries.cend())
            job->complete(SecureStoreJob::Status::NotFound);
        else
            job->complete(SecureStoreJob::Status::Ok, it.value());
    });
}

SecureStoreJob* MemorySecureStore::writeSecret(const QString& account, const QString& secret) {
    return answer(newJob(SecureStoreJob::Kind::Write, account),
                  [this, secret](SecureStoreJob* job) {
                      m_entries.insert(job->account(), secret);
                      job->complete(SecureStoreJob::Status::Ok);
                  });
}

SecureStoreJob* MemorySecureStore::deleteSecret(const QString& account) {
    return answer(newJob(SecureStoreJob::Kind::Delete, account), [this](SecureStoreJob* job) {
        // remove() tells whether there was an entry, so deleting the same account twice gives Ok,
        // then NotFound.
        job->complete(m_entries.remove(job->account()) ? SecureStoreJob::Status::Ok
                                                       : SecureStoreJob::Status::NotFound);
    });
}

}  // namespace nimbi::storage
