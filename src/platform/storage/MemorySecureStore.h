#pragma once

#include <QHash>

#include "platform/storage/SecureStore.h"

namespace nimbi::storage {

// A secure store kept in memory, for unit tests: it answers like the
// keychain does (asynchronously, one job after the other, "not found" for an
// account without entry) and can be told to fail.
class MemorySecureStore : public SecureStore {
    Q_OBJECT

public:
    using SecureStore::SecureStore;

    SecureStoreJob* readSecret(const QString& account) override;
    SecureStoreJob* writeSecret(const QString& account, const QString& secret) override;
    SecureStoreJob* deleteSecret(const QString& account) override;

    // What the store holds, by account.
    QHash<QString, QString> entries() const { return m_entries; }
    void setEntries(const QHash<QString, QString>& entries) { m_entries = entries; }
    // Makes every later job end with Unavailable, as a device without a keychain.
    void setUnavailable(bool unavailable) { m_unavailable = unavailable; }
    // False: later jobs are never answered, as a keychain prompt nobody
    // answers; only the time limit ends them.
    void setAnswering(bool answering) { m_answering = answering; }

private:
    SecureStoreJob* answer(SecureStoreJob* job, std::function<void(SecureStoreJob*)> work);

    QHash<QString, QString> m_entries;
    bool m_unavailable = false;
    bool m_answering = true;
};

}  // namespace nimbi::storage
