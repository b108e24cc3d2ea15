#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

#include "domain/model/user/UserSession.h"

namespace nimbi::shell {

// The signed-in user's session and the locale chosen at sign-in, for the
// whole run. One shared instance (the container's); presentation models read
// their credentials, timer periods and list sizes from it. It shares the
// session it holds; QML sees it as a plain object that stays valid while it
// is current.
class UserInfos : public QObject {
    Q_OBJECT
    Q_PROPERTY(nimbi::domain::UserSession* currentUserSession READ currentUserSessionObject NOTIFY
                   currentUserSessionChanged)
    Q_PROPERTY(QString currentLanguage READ currentLanguage WRITE setCurrentLanguage NOTIFY
                   currentLanguageChanged)

public:
    Q_INVOKABLE explicit UserInfos(QObject* parent = nullptr) : QObject(parent) {}

    // Null while nobody is signed in and after a failed sign-in.
    QSharedPointer<domain::UserSession> currentUserSession() const { return m_session; }
    domain::UserSession* currentUserSessionObject() const { return m_session.get(); }
    void setCurrentUserSession(const QSharedPointer<domain::UserSession>& session);
    // At every sign-off: the session goes, and its passwords are blanked
    // first, since requests still under way may share the record.
    void forgetSession();

    // The full locale of the last successful sign-in ("fr_FR"); null before
    // it, kept after sign-off.
    QString currentLanguage() const { return m_language; }
    void setCurrentLanguage(const QString& language);

signals:
    void currentUserSessionChanged();
    void currentLanguageChanged();

private:
    QSharedPointer<domain::UserSession> m_session;
    QString m_language;
};

}  // namespace nimbi::shell
