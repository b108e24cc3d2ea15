#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include "domain/messages/UserServiceMessage.h"
#include "domain/model/user/UserSession.h"
#include "framework/notification/TarvelNotification.h"
#include "platform/analytics/AnalyticsTracker.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/nimbiutils/UserInfos.h"

namespace nimbi::shell {

// The model behind the sign-in screen: it checks the form, sends the sign-in
// request, and on the answer opens the user's session for the whole app
// (session holder, remembered credentials, brand theme, "application_userLogged",
// analytics) or puts the screen into its fault state with a worded message.
//
// One shared instance, created and wired by the container; the result and
// fault handlers are bound to "UserService_login". Each call of login sends
// its own request; nothing is refused while one is under way.
//
// When the device cannot keep the password the user asked it to remember (no
// secure store, or one that fails or never answers), `currentNotice` tells so,
// once per run; the frame shows it and dismisses it.
class LoginPM : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentLoginState READ currentLoginState WRITE setCurrentLoginState NOTIFY
                   currentLoginStateChanged)
    Q_PROPERTY(QString currentErrorMessage READ currentErrorMessage WRITE setCurrentErrorMessage
                   NOTIFY currentErrorMessageChanged)
    Q_PROPERTY(bool isRunningLogin READ isRunningLogin NOTIFY isRunningLoginChanged)
    Q_PROPERTY(QString currentNotice READ currentNotice NOTIFY currentNoticeChanged)
    Q_PROPERTY(nimbi::shell::SharedObjectManager* som READ somObject NOTIFY somChanged)
    Q_PROPERTY(nimbi::shell::UserInfos* userInfos READ userInfosObject NOTIFY userInfosChanged)

public:
    static inline const QString STATE_NORMAL = QStringLiteral("normal");
    static inline const QString STATE_INVALID_LOGIN = QStringLiteral("invalidLogin");
    static inline const QString STATE_LOGGING = QStringLiteral("logging");
    static inline const QString STATE_LOGGUED = QStringLiteral("loggued");
    static inline const QString STATE_LOGIN_FAULT = QStringLiteral("loginFault");

    // The analytics event of a successful sign-in.
    static inline const QString TRACK_CATEGORY = QStringLiteral("Login");
    static inline const QString TRACK_ACTION = QStringLiteral("login");

    // Keys of the request's context record (the form's values).
    static inline const QString CONTEXT_USERNAME = QStringLiteral("username");
    static inline const QString CONTEXT_PASSWORD = QStringLiteral("password");
    static inline const QString CONTEXT_LANGUAGE = QStringLiteral("language");
    static inline const QString CONTEXT_REMEMBER_ME = QStringLiteral("rememberMe");

    Q_INVOKABLE explicit LoginPM(QObject* parent = nullptr);

    // Filled by the container.
    QPointer<UserInfos> userInfos;
    QPointer<analytics::AnalyticsTracker> tracker;
    QPointer<SharedObjectManager> som;
    framework::DispatchFunction dispatcher;

    QString currentLoginState() const { return m_currentLoginState; }
    void setCurrentLoginState(const QString& state);
    QString currentErrorMessage() const { return m_currentErrorMessage; }
    void setCurrentErrorMessage(const QString& message);
    bool isRunningLogin() const { return m_isRunningLogin; }
    // A notice for the user, empty when there is none.
    QString currentNotice() const { return m_currentNotice; }
    Q_INVOKABLE void dismissNotice();
    // The analytics page view of the sign-in screen ("/login").
    Q_INVOKABLE void trackPageView(const QString& path) {
        if (tracker) tracker->trackPageView(path);
    }

    // The form: user name, password, locale ("fr_FR") and remember-me.
    Q_INVOKABLE void login(const QString& username, const QString& password, const QString& locale,
                           bool rememberMe);

    // True once per run, for the sign-in screen shown at start: only that one
    // signs in by itself when the user asked for it. The fresh sign-in screen a
    // sign-off brings is filled with the same remembered record and waits for
    // the user.
    Q_INVOKABLE bool takeStartScreen();

    // The answer of "UserService_login".
    void loginResult(const QSharedPointer<domain::UserSession>& session,
                     const QSharedPointer<domain::UserServiceMessage>& message);
    // Its fault (a remoting Fault, or whatever a command ended with).
    void loginFault(const QVariant& fault,
                    const QSharedPointer<domain::UserServiceMessage>& message);

signals:
    void currentLoginStateChanged();
    void currentErrorMessageChanged();
    void isRunningLoginChanged();
    void currentNoticeChanged();
    void somChanged();
    void userInfosChanged();

private:
    void setIsRunningLogin(bool running);
    void setCurrentNotice(const QString& notice);
    void onPasswordNotKept();
    SharedObjectManager* somObject() const { return som.data(); }
    UserInfos* userInfosObject() const { return userInfos.data(); }

    QString m_currentLoginState = STATE_NORMAL;
    QString m_currentErrorMessage;
    bool m_isRunningLogin = false;
    bool m_startScreenTaken = false;
    QString m_currentNotice;
    bool m_passwordNoticeGiven = false;
};

}  // namespace nimbi::shell
