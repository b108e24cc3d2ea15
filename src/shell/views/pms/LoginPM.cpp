#include "shell/views/pms/LoginPM.h"

#include <QLoggingCategory>

#include "domain/commands/UserServiceFacade.h"
#include "domain/messages/ApplicationMessage.h"
#include "platform/i18n/ResourceManager.h"
#include "platform/remoting/Fault.h"
#include "shell/nimbiutils/ErrorManager.h"
#include "shell/nimbiutils/MobileUtil.h"
#include "shell/theme/NimbiColorUtils.h"
#include "shell/theme/NimbiIconFactory.h"

namespace nimbi::shell {

Q_LOGGING_CATEGORY(lcLogin, "nimbi.shell.login")

namespace {

bool sameText(const QString& a, const QString& b) {
    return a.isNull() == b.isNull() && a == b;
}

}  // namespace

LoginPM::LoginPM(QObject* parent) : QObject(parent) {}

void LoginPM::setCurrentLoginState(const QString& state) {
    if (sameText(m_currentLoginState, state)) return;
    m_currentLoginState = state;
    emit currentLoginStateChanged();
}

void LoginPM::setCurrentErrorMessage(const QString& message) {
    if (sameText(m_currentErrorMessage, message)) return;
    m_currentErrorMessage = message;
    emit currentErrorMessageChanged();
}

void LoginPM::setIsRunningLogin(bool running) {
    if (m_isRunningLogin == running) return;
    m_isRunningLogin = running;
    emit isRunningLoginChanged();
}

void LoginPM::setCurrentNotice(const QString& notice) {
    if (sameText(m_currentNotice, notice)) return;
    m_currentNotice = notice;
    emit currentNoticeChanged();
}

void LoginPM::dismissNotice() {
    setCurrentNotice(QString());
}

void LoginPM::onPasswordNotKept() {
    // Once per run: a device without a keychain would say it at every sign-in.
    if (m_passwordNoticeGiven) return;
    m_passwordNoticeGiven = true;
    setCurrentNotice(
        i18n::ResourceManager::getInstance()->getString(QStringLiteral("LOGIN_PASSWORD_NOT_KEPT")));
}

void LoginPM::login(const QString& username, const QString& password, const QString& locale,
                    bool rememberMe) {
    // Nothing is trimmed: a user name of blanks goes to the server.
    if (username.isEmpty() || password.isEmpty()) {
        setCurrentErrorMessage(
            i18n::ResourceManager::getInstance()->getString(QStringLiteral("LOGIN_ERROR_FIELDS")));
        setCurrentLoginState(STATE_INVALID_LOGIN);
        return;
    }
    setCurrentLoginState(STATE_LOGGING);
    setIsRunningLogin(true);
    const QVariantMap context{{CONTEXT_USERNAME, username},
                              {CONTEXT_PASSWORD, password},
                              {CONTEXT_LANGUAGE, locale},
                              {CONTEXT_REMEMBER_ME, rememberMe}};
    domain::UserServiceFacade::getInstance()->login(username, password, locale.left(2), context,
                                                    MobileUtil::isMobile());
}

bool LoginPM::takeStartScreen() {
    if (m_startScreenTaken) return false;
    m_startScreenTaken = true;
    return true;
}

void LoginPM::loginResult(const QSharedPointer<domain::UserSession>& session,
                          const QSharedPointer<domain::UserServiceMessage>& message) {
    // An empty answer opens no session: it is a failed sign-in, not a signed-in
    // state without one.
    if (!session) {
        qCWarning(lcLogin) << "the sign-in answer holds no session";
        loginFault(QVariant(), message);
        return;
    }
    if (userInfos) userInfos->setCurrentUserSession(session);
    const QString brandCode = session->codeMarque();

    const QVariantMap context = message ? message->context().toMap() : QVariantMap();
    const QString username = context.value(CONTEXT_USERNAME).toString();
    if (!context.isEmpty()) {
        const QString locale = context.value(CONTEXT_LANGUAGE).toString();
        if (userInfos) userInfos->setCurrentLanguage(locale);
        if (som) {
            connect(som, &SharedObjectManager::passwordNotKept, this, &LoginPM::onPasswordNotKept,
                    Qt::UniqueConnection);
            som->saveCredentials(username, context.value(CONTEXT_PASSWORD).toString(),
                                 context.value(CONTEXT_REMEMBER_ME).toBool(), locale, brandCode);
        } else {
            qCWarning(lcLogin) << "no local store: the sign-in is not remembered";
        }
    }

    // Before "application_userLogged": its handlers draw with the user's brand.
    NimbiColorUtils::getInstance()->setCurrentBrand(brandCode);
    NimbiIconFactory::getInstance()->setCurrentBrand(brandCode);

    setIsRunningLogin(false);

    if (dispatcher) {
        dispatcher(domain::ApplicationMessage::newUserLoggedMessage(
            QVariant::fromValue(static_cast<QObject*>(this))));
    } else {
        qCWarning(lcLogin) << "no dispatch function: the sign-in is not announced";
    }

    // The label is the user name as typed, nothing of the password.
    if (tracker) tracker->trackEvent(TRACK_CATEGORY, TRACK_ACTION, username);

    setCurrentLoginState(STATE_LOGGUED);
}

void LoginPM::loginFault(const QVariant& fault,
                         const QSharedPointer<domain::UserServiceMessage>& /*message*/) {
    setIsRunningLogin(false);
    if (userInfos) userInfos->setCurrentUserSession({});
    // An unavailable server is reported by the server-error pop-up of the
    // navigation, which hears the same fault: no second pop-up here.
    if (ErrorManager::serverState(fault) == ErrorManager::ServerState::Unavailable) {
        setCurrentLoginState(STATE_NORMAL);
        return;
    }
    setCurrentLoginState(STATE_LOGIN_FAULT);
    const remoting::Fault worded = fault.metaType() == QMetaType::fromType<remoting::Fault>()
                                       ? fault.value<remoting::Fault>()
                                       : remoting::Fault{};
    QString text = ErrorManager::getUnderstandableErrorMessage(worded);
    // A fault that words to nothing (a channel fault of another kind) still
    // tells the user something went wrong.
    if (text.isEmpty())
        text = i18n::ResourceManager::getInstance()->getString(QStringLiteral("ERROR_UNKNOWN"));
    setCurrentErrorMessage(text);
}

}  // namespace nimbi::shell
