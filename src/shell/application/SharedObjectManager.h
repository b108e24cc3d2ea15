#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <functional>

#include "domain/model/filters/ExpeditionFilter.h"
#include "domain/model/user/Credentials.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/SecureStore.h"

namespace nimbi::shell {

// What the device keeps about the user between runs, in the local store
// "NIMBI_VELMAR_SO": the remembered user name, locale and brand code, the
// auto-login flag, the notify-me flags of the list screens and the last search
// filter. The remembered password never goes into that store: it is kept in
// the secure store, as the entry of the remembered user name.
//
// One shared instance (the container's). Reads of the local store are
// immediate; everything that touches the secure store ends later, in a
// signal or callback, without waiting in an event loop.
class SharedObjectManager : public QObject {
    Q_OBJECT

public:
    static inline const QString LOGIN_KEY = QStringLiteral("wvelmar_login");
    static inline const QString LANGAGE_KEY = QStringLiteral("wvelmar_langage");
    static inline const QString BRANDNAME_KEY = QStringLiteral("wvelmar_brandname");
    static inline const QString AUTOLOGIN_KEY = QStringLiteral("wvelmar_autologin");
    static inline const QString SAFE_FILTER_KEY = QStringLiteral("wvelmar_safeFilter");
    static inline const QString EXPE_IS_NOTIFIED = QStringLiteral("ExpeIsNotified");
    static inline const QString INFO_PRO_IS_NOTIFIED = QStringLiteral("InfoProIsNotified");
    static inline const QString INFO_DESTI_IS_NOTIFIED = QStringLiteral("InfoDestiIsNotified");
    static inline const QString INFO_RESEAU_IS_NOTIFIED = QStringLiteral("infoReseauIsNotified");

    // On the store "NIMBI_VELMAR_SO" and the program's secure store.
    Q_INVOKABLE explicit SharedObjectManager(QObject* parent = nullptr);
    SharedObjectManager(QSharedPointer<storage::LocalStore> store,
                        storage::SecureStore* secureStore, QObject* parent = nullptr);

    storage::LocalStore& store() const { return *m_store; }

    // Notify-me flags, by key; written to disk at once.
    Q_INVOKABLE void setIsNotified(const QString& key, bool value);
    // The stored flag; `defaultValue` when the key is absent or empty; false
    // when it holds anything that is not a Boolean.
    Q_INVOKABLE bool getIsNotified(const QString& key, bool defaultValue = false) const;

    // The remembered sign-in, handed to `done` once the secure store has
    // answered: null when the local store is empty, else a record whose
    // fields are null where nothing is remembered (no user name, no
    // password). A secure store that fails leaves the password null.
    // Without `withPassword` the secure store is not asked: the password
    // stays null.
    using CredentialsCallback = std::function<void(QSharedPointer<domain::Credentials>)>;
    void restoreCredentials(CredentialsCallback done, bool withPassword = true);
    // The same for QML: ends with credentialsRestored().
    Q_INVOKABLE void restoreCredentials(bool withPassword = true);
    // Once the sign-in form holds them: the restored password is dropped here.
    Q_INVOKABLE void forgetRestoredPassword();

    // After a successful sign-in. Remember on: keeps the user name, locale
    // and brand code (written to disk at once) and the password in the secure
    // store, and drops the password entry of a different user remembered
    // before. Remember off: forgets the password and empties the whole store,
    // on disk too. Ends with credentialsSaved().
    Q_INVOKABLE void saveCredentials(const QString& username, const QString& password,
                                     bool remember, const QString& locale,
                                     const QString& brandCode);

    // False on an empty store or without the flag.
    Q_INVOKABLE bool restoreAutoLogin() const;
    // Kept in memory until the next flush or the end of the run.
    Q_INVOKABLE void saveAutoLogin(bool autoLogin);
    // The remembered brand code, null when there is none.
    Q_INVOKABLE QString restoreBrandname() const;

    // The last search filter, kept as a filter record without the user's
    // login and password (and without the items a filter may carry): the
    // criteria only. Written to disk at once.
    static void saveSafeFilter(storage::LocalStore& store, const domain::ExpeditionFilter& filter);
    // The kept filter, or null when there is none or it cannot be read.
    static QSharedPointer<domain::ExpeditionFilter> restoreSafeFilter(
        const storage::LocalStore& store);

signals:
    // Null when nothing is remembered. The record belongs to the manager and
    // stays valid until the next restore.
    void credentialsRestored(nimbi::domain::Credentials* credentials);
    // The secure store has answered every job of a saveCredentials call;
    // false when one of them failed (already logged).
    void credentialsSaved(bool secureStoreOk);
    // A saveCredentials call with remember on could not keep the password:
    // no secure store, or it refused, failed or did not answer in time.
    void passwordNotKept();

private:
    QString text(const QString& key) const;

    QSharedPointer<storage::LocalStore> m_store;
    QPointer<storage::SecureStore> m_secureStore;
    QSharedPointer<domain::Credentials> m_restored;
};

}  // namespace nimbi::shell
