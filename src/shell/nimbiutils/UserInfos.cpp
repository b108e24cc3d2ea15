/*
 * Holds the current session and language, and signals only real changes.
 */
#include "shell/nimbiutils/UserInfos.h"

namespace nimbi::shell {

void UserInfos::setCurrentUserSession(const QSharedPointer<domain::UserSession>& session) {
    if (m_session == session) return;
    m_session = session;
    emit currentUserSessionChanged();
}

void UserInfos::forgetSession() {
    if (m_session) {
        // Blanked before the pointer is dropped, because other holders of the record keep it
        // alive.
        m_session->setMotDePasse(QString());
        m_session->setCryptedPassword(QString());
        m_session->setVelmarPassword(QString());
    }
    setCurrentUserSession({});
}

void UserInfos::setCurrentLanguage(const QString& language) {
    // QString's == takes null and empty as equal, so isNull is compared too.
    if (m_language.isNull() == language.isNull() && m_language == language) return;
    m_language = language;
    emit currentLanguageChanged();
}

}  // namespace nimbi::shell
