/*
 * Runs the life of a secure-store job and picks the store the program talks to. newJob() makes
 * each job a child of its store and starts a timer on it; the back-end's answer and that timer
 * both end in complete(), where the first to arrive wins. defaultStore() returns whatever
 * chosenStore() holds and, when that is null, falls back to a single keychain store set up from
 * the settings.
 */
#include "platform/storage/SecureStore.h"

#include <QPointer>
#include <QTimer>

#include <memory>

#include "platform/runtime/AppSettings.h"
#include "platform/storage/KeychainSecureStore.h"
#include "platform/storage/StorageLog.h"

namespace nimbi::storage {

SecureStoreJob::SecureStoreJob(Kind kind, const QString& account, QObject* parent)
    : QObject(parent), m_kind(kind), m_account(account) {}

void SecureStoreJob::complete(Status status, const QString& secret, const QString& errorString) {
    // The answer and the time limit can both arrive before the deferred deletion runs; the second
    // is dropped here, so listeners hear one outcome.
    if (m_done) return;
    m_done = true;
    m_status = status;
    // A secret handed over with any status but Ok is discarded.
    m_secret = status == Status::Ok ? secret : QString();
    m_errorString = errorString;
    emit finished(this);
    // Deferred because the listeners and the caller of complete() may still be using this object.
    deleteLater();
}

void SecureStore::setTimeLimit(std::chrono::milliseconds limit) {
    m_timeLimit = limit.count() > 0 ? limit : std::chrono::milliseconds(DEFAULT_TIME_LIMIT);
}

SecureStoreJob* SecureStore::newJob(SecureStoreJob::Kind kind, const QString& account) {
    auto* job = new SecureStoreJob(kind, account, this);
    // Whatever the back-end does, the caller hears of the job in time; a job
    // that ends first takes its timer with it.
    auto* limit = new QTimer(job);
    limit->setSingleShot(true);
    const qint64 ms = m_timeLimit.count();
    connect(limit, &QTimer::timeout, job, [job, ms] {
        qCWarning(lcStorage).noquote() << "secure store: no answer within" << ms << "ms";
        job->complete(SecureStoreJob::Status::TimedOut, {},
                      QStringLiteral("no answer within %1 ms").arg(ms));
    });
    limit->start(m_timeLimit);
    return job;
}

namespace {

// The QPointer turns null when the chosen store is destroyed, so the next defaultStore() call goes
// back to the keychain instead of returning a dangling pointer.
QPointer<SecureStore>& chosenStore() {
    static QPointer<SecureStore> store;
    return store;
}

}  // namespace

SecureStore* SecureStore::defaultStore() {
    if (!chosenStore()) {
        // Lives until the end of the program.
        static std::unique_ptr<KeychainSecureStore> keychain;
        // Built once: after setDefaultStore(nullptr) the same keychain store is chosen again and
        // the settings are not read anew.
        if (!keychain) {
            const auto& settings = runtime::AppSettings::instance();
            const QString group = QStringLiteral("secureStore");
            keychain = std::make_unique<KeychainSecureStore>(settings.text(
                group, QStringLiteral("service"), KeychainSecureStore::DEFAULT_SERVICE));
            const int fallback = int(DEFAULT_TIME_LIMIT.count());
            int seconds = fallback;
            if (!settings.contains(group, QStringLiteral("timeoutSeconds"))) {
                qCWarning(lcStorage).noquote() << "the settings give no [secureStore] "
                                                  "timeoutSeconds; using"
                                               << fallback << "s";
            } else {
                // Not a whole number: AppSettings has said so and given the default.
                seconds = settings.integer(group, QStringLiteral("timeoutSeconds"), fallback);
                // Both ends are accepted: 1 and 3600 stand, while 0 and 3601 give the 10 s
                // fallback.
                if (seconds <= 0 || seconds > 3600) {
                    qCWarning(lcStorage).noquote()
                        << "[secureStore] timeoutSeconds of the settings is not from 1 to 3600;"
                        << "using" << fallback << "s";
                    seconds = fallback;
                }
            }
            keychain->setTimeLimit(std::chrono::seconds(seconds));
        }
        chosenStore() = keychain.get();
    }
    return chosenStore();
}

void SecureStore::setDefaultStore(SecureStore* store) {
    chosenStore() = store;
}

}  // namespace nimbi::storage
