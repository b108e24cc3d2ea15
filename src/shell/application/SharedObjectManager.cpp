/*
 * Keeps the sign-in fields, some flags and the last search filter in a local store, and the
 * password in a secure store under the username. Local values are read and written at once,
 * whereas the secure store answers later through SecureStoreJob::finished, so restoring and saving
 * credentials end in a callback or a signal. LOGIN_KEY links the two stores: it names the secret
 * to read or to delete, and is therefore read before it is overwritten.
 */
#include "shell/application/SharedObjectManager.h"

#include <QLoggingCategory>
#include <QMetaProperty>

#include <memory>

#include "domain/model/IdentityField.h"
#include "domain/model/user/Compte.h"
#include "domain/model/user/ComptePK.h"
#include "domain/model/user/TypeConsultation.h"
#include "domain/model/user/TypePrestationCommerciale.h"
#include "platform/amf/ClassRegistry.h"
#include "shell/nimbiutils/ConstantUtils.h"

namespace nimbi::shell {

Q_LOGGING_CATEGORY(lcLocalStore, "nimbi.shell.store")

using storage::SecureStoreJob;

namespace {

// The record classes a kept search filter is made of, under local aliases
// (the form never leaves the device).
const amf::ClassRegistry& filterRegistry() {
    // Built once, at the first call, and then shared by saving and restoring, so both use the same
    // aliases. Changing an alias would cut off filters already kept under the old one.
    static const auto registry = [] {
        auto r = std::make_unique<amf::ClassRegistry>();
        r->registerClass<domain::ExpeditionFilter>(QStringLiteral("ExpeditionFilter"));
        r->registerClass<domain::Compte>(QStringLiteral("Compte"));
        r->registerClass<domain::ComptePK>(QStringLiteral("ComptePK"));
        r->registerClass<domain::IdentityField>(QStringLiteral("IdentityField"));
        r->registerClass<domain::TypePrestationCommerciale>(
            QStringLiteral("TypePrestationCommerciale"));
        r->registerClass<domain::TypeConsultation>(QStringLiteral("TypeConsultation"));
        return r;
    }();
    return *registry;
}

// In Qt 6, QVariant::isNull() does not look inside a QString, so empty text needs its own test. A
// stored false or 0 counts as a value.
bool isEmptyValue(const QVariant& v) {
    return !v.isValid() || v.isNull() ||
           (v.metaType().id() == QMetaType::QString && v.toString().isEmpty());
}

}  // namespace

SharedObjectManager::SharedObjectManager(QObject* parent)
    : SharedObjectManager(storage::LocalStore::getLocal(ConstantUtils::SHARED_OBJECT_NAME),
                          storage::SecureStore::defaultStore(), parent) {}

// The store must not be null, as the methods use it unchecked. The secure store may be null:
// passwords are then neither read nor written.
SharedObjectManager::SharedObjectManager(QSharedPointer<storage::LocalStore> store,
                                         storage::SecureStore* secureStore, QObject* parent)
    : QObject(parent), m_store(std::move(store)), m_secureStore(secureStore) {}

void SharedObjectManager::setIsNotified(const QString& key, bool value) {
    m_store->setValue(key, value);
    m_store->flush();
}

// The default applies only to a missing or empty value. Any other text than "true", or a value of
// another type, gives false even when the default is true.
bool SharedObjectManager::getIsNotified(const QString& key, bool defaultValue) const {
    const QVariant v = m_store->value(key);
    if (isEmptyValue(v)) return defaultValue;
    if (v.metaType().id() == QMetaType::Bool) return v.toBool();
    // Read back from the file, a Boolean is its text.
    if (v.metaType().id() == QMetaType::QString) return v.toString() == u"true";
    return false;
}

QString SharedObjectManager::text(const QString& key) const {
    const QVariant v = m_store->value(key);
    return v.isValid() ? v.toString() : QString();
}

// The callback may run before this method returns or later, from the job, so a caller must cope
// with both. It gets null when the store is empty, and otherwise credentials whose password may be
// empty.
void SharedObjectManager::restoreCredentials(CredentialsCallback done, bool withPassword) {
    if (m_store->isEmpty()) {
        if (done) done({});
        return;
    }
    // The local fields are taken now; the password when the keychain answers.
    auto credentials = QSharedPointer<domain::Credentials>::create();
    credentials->setUsername(text(LOGIN_KEY));
    credentials->setLangage(text(LANGAGE_KEY));
    credentials->setBrandName(text(BRANDNAME_KEY));
    // The username is the key of the secret, so without one there is nothing to look up.
    if (credentials->username().isEmpty() || !m_secureStore || !withPassword) {
        if (!m_secureStore && withPassword)
            qCWarning(lcLocalStore) << "no secure store: no remembered password";
        if (done) done(credentials);
        return;
    }
    SecureStoreJob* job = m_secureStore->readSecret(credentials->username());
    // With this as the context object, the connection ends with the manager, and the callback is
    // then not run. The lambda shares ownership of the credentials, which keeps them alive until
    // the answer.
    connect(job, &SecureStoreJob::finished, this, [credentials, done](SecureStoreJob* j) {
        if (j->ok()) {
            credentials->setPassword(j->secret());
        } else if (j->status() != SecureStoreJob::Status::NotFound) {
            // NotFound stays silent because it only means that no password was kept. Other
            // failures are logged, and the credentials are still delivered, without a password.
            qCWarning(lcLocalStore) << "the remembered password could not be read:" << j->status();
        }
        if (done) done(credentials);
    });
}

void SharedObjectManager::forgetRestoredPassword() {
    // This is the same object that credentialsRestored handed out, so its receivers see the
    // password go too. Before a first restore there is nothing to blank.
    if (m_restored) m_restored->setPassword(QString());
}

void SharedObjectManager::restoreCredentials(bool withPassword) {
    restoreCredentials(
        [this](QSharedPointer<domain::Credentials> credentials) {
            // Set before the signal, so a handler can already call forgetRestoredPassword(). After
            // a restore from an empty store both this and the signal's argument are null.
            m_restored = credentials;
            emit credentialsRestored(credentials.get());
        },
        withPassword);
}

void SharedObjectManager::saveCredentials(const QString& username, const QString& password,
                                          bool remember, const QString& locale,
                                          const QString& brandCode) {
    // Must be read before LOGIN_KEY changes below. With "a" remembered and "b" signing in, the
    // filter is dropped, b's secret is written and a's is deleted: two jobs. With "a" again, the
    // filter stays and there is one job.
    const QString previous = text(LOGIN_KEY);
    QList<SecureStoreJob*> jobs;
    if (remember) {
        // The last search's criteria are those of the user remembered before (or of
        // one who was not remembered): another user does not find them in the form.
        if (previous != username) m_store->remove(SAFE_FILTER_KEY);
        m_store->setValue(LOGIN_KEY, username);
        m_store->setValue(LANGAGE_KEY, locale);
        m_store->setValue(BRANDNAME_KEY, brandCode);
        m_store->flush();
        if (m_secureStore) {
            jobs.append(m_secureStore->writeSecret(username, password));
            // A different user remembered before would otherwise leave a
            // password behind that nothing reads or removes any more.
            if (!previous.isEmpty() && previous != username)
                jobs.append(m_secureStore->deleteSecret(previous));
        }
    } else {
        if (m_secureStore && !previous.isEmpty())
            jobs.append(m_secureStore->deleteSecret(previous));
        m_store->remove(LOGIN_KEY);
        m_store->remove(LANGAGE_KEY);
        m_store->remove(BRANDNAME_KEY);
        // Goes beyond the three keys: the auto-login and notification flags are in this store too,
        // so a flag to be kept has to be saved after this call.
        m_store->clear();
        m_store->flush();
    }
    if (!m_secureStore) {
        qCWarning(lcLocalStore) << "no secure store: the password is neither kept nor removed";
        if (remember)
            QMetaObject::invokeMethod(this, &SharedObjectManager::passwordNotKept,
                                      Qt::QueuedConnection);
    }

    // Reported once, when the last job has answered.
    auto pending = std::make_shared<int>(int(jobs.size()));
    auto allOk = std::make_shared<bool>(true);
    // No jobs means either no secure store, reported as false, or nobody remembered before and
    // nothing to keep now, reported as true. The signal is queued so that it arrives after this
    // method has returned.
    if (jobs.isEmpty()) {
        QMetaObject::invokeMethod(
            this, [this] { emit credentialsSaved(bool(m_secureStore)); }, Qt::QueuedConnection);
        return;
    }
    // The jobs already exist when they are connected, so this relies on finished not being emitted
    // from within writeSecret or deleteSecret.
    for (SecureStoreJob* job : jobs) {
        connect(job, &SecureStoreJob::finished, this, [this, pending, allOk](SecureStoreJob* j) {
            // Deleting a secret that does not exist counts as success, since the aim is that none
            // is left.
            const bool fine = j->ok() || (j->kind() == SecureStoreJob::Kind::Delete &&
                                          j->status() == SecureStoreJob::Status::NotFound);
            if (!fine) {
                *allOk = false;
                qCWarning(lcLocalStore)
                    << (j->kind() == SecureStoreJob::Kind::Write
                            ? "the password could not be kept in the secure store:"
                            : "a remembered password could not be removed:")
                    << j->status();
                if (j->kind() == SecureStoreJob::Kind::Write) emit passwordNotKept();
            }
            // With two jobs the count goes from 2 to 1 to 0, and only the last answer emits; one
            // failure among them makes the result false. A failed write has emitted
            // passwordNotKept before this.
            if (--*pending == 0) emit credentialsSaved(*allOk);
        });
    }
}

bool SharedObjectManager::restoreAutoLogin() const {
    if (m_store->isEmpty()) return false;
    const QVariant v = m_store->value(AUTOLOGIN_KEY);
    if (v.metaType().id() == QMetaType::Bool) return v.toBool();
    // A missing key gives an invalid value and so ends here as false.
    return v.metaType().id() == QMetaType::QString && v.toString() == u"true";
}

void SharedObjectManager::saveAutoLogin(bool autoLogin) {
    m_store->setValue(AUTOLOGIN_KEY, autoLogin);
}

QString SharedObjectManager::restoreBrandname() const {
    if (m_store->isEmpty()) return {};
    return text(BRANDNAME_KEY);
}

// Copies by Qt property, so a new writable and stored property of the filter is kept without a
// change here. One that holds credentials or results must be added to the list below.
void SharedObjectManager::saveSafeFilter(storage::LocalStore& store,
                                         const domain::ExpeditionFilter& filter) {
    // The criteria only: a copy without the credentials and the items.
    static const QStringList left = {QStringLiteral("login"),       QStringLiteral("password"),
                                     QStringLiteral("expeditions"), QStringLiteral("infosDesti"),
                                     QStringLiteral("infosTpsIds"), QStringLiteral("objectName")};
    domain::ExpeditionFilter copy;
    const QMetaObject* meta = filter.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (!p.isWritable() || !p.isStored() || left.contains(QLatin1String(p.name()))) continue;
        p.write(&copy, p.read(&filter));
    }
    try {
        store.setRecord(SAFE_FILTER_KEY, &copy, filterRegistry());
    } catch (const std::exception&) {
        qCWarning(lcLocalStore) << "the search filter could not be kept";
        return;
    }
    store.flush();
}

// Null when no filter is kept or when the stored record is of another class.
QSharedPointer<domain::ExpeditionFilter> SharedObjectManager::restoreSafeFilter(
    const storage::LocalStore& store) {
    return qSharedPointerObjectCast<domain::ExpeditionFilter>(
        store.record(SAFE_FILTER_KEY, filterRegistry()));
}

}  // namespace nimbi::shell
