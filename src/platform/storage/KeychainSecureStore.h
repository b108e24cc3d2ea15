#pragma once

#include "platform/storage/SecureStore.h"

namespace nimbi::storage {

// The platform keychain through QtKeychain: the Secret Service (libsecret) on
// Linux, the keychain on iOS, the keystore on Android. QtKeychain's plaintext
// fallback is never enabled: without a keychain a job ends Unavailable and
// nothing is written anywhere.
class KeychainSecureStore : public SecureStore {
    Q_OBJECT

public:
    static inline const QString DEFAULT_SERVICE = QStringLiteral("Nimbi");

    explicit KeychainSecureStore(const QString& service = DEFAULT_SERVICE,
                                 QObject* parent = nullptr);

    QString service() const { return m_service; }

    SecureStoreJob* readSecret(const QString& account) override;
    SecureStoreJob* writeSecret(const QString& account, const QString& secret) override;
    SecureStoreJob* deleteSecret(const QString& account) override;

private:
    QString m_service;
};

}  // namespace nimbi::storage
