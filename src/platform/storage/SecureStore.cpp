#include "platform/storage/SecureStore.h"

#include <QPointer>

#include <memory>

#include "platform/runtime/AppSettings.h"
#include "platform/storage/KeychainSecureStore.h"

namespace nimbi::storage {

SecureStoreJob::SecureStoreJob(Kind kind, const QString& account, QObject* parent)
    : QObject(parent), m_kind(kind), m_account(account) {}

void SecureStoreJob::complete(Status status, const QString& secret, const QString& errorString) {
    if (m_done) return;
    m_done = true;
    m_status = status;
    m_secret = status == Status::Ok ? secret : QString();
    m_errorString = errorString;
    emit finished(this);
    deleteLater();
}

SecureStoreJob* SecureStore::newJob(SecureStoreJob::Kind kind, const QString& account) {
    return new SecureStoreJob(kind, account, this);
}

namespace {

QPointer<SecureStore>& chosenStore() {
    static QPointer<SecureStore> store;
    return store;
}

}  // namespace

SecureStore* SecureStore::defaultStore() {
    if (!chosenStore()) {
        // Lives until the end of the program.
        static std::unique_ptr<KeychainSecureStore> keychain;
        if (!keychain) {
            keychain = std::make_unique<KeychainSecureStore>(runtime::AppSettings::instance().text(
                QStringLiteral("secureStore"), QStringLiteral("service"),
                KeychainSecureStore::DEFAULT_SERVICE));
        }
        chosenStore() = keychain.get();
    }
    return chosenStore();
}

void SecureStore::setDefaultStore(SecureStore* store) {
    chosenStore() = store;
}

}  // namespace nimbi::storage
