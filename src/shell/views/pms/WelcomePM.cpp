#include "shell/views/pms/WelcomePM.h"

#include "domain/commands/UserServiceFacade.h"
#include "domain/model/InformationReseau.h"
#include "platform/container/HandlerArguments.h"
#include "platform/i18n/ResourceManager.h"
#include "shell/application/AbstractNavigationController.h"
#include "shell/nimbiutils/UserInfos.h"

namespace nimbi::shell {

using domain::ApplicationMessage;
using Nav = AbstractNavigationController;

WelcomePM::WelcomePM(QObject* parent) : QObject(parent) {
    for (const QString& id : Nav::countedViews()) m_counters.insert(id, 0);
}

void WelcomePM::setButtonHome(const QVariantMap& tiles) {
    if (m_buttonHome == tiles) return;
    m_buttonHome = tiles;
    emit buttonHomeChanged();
}

void WelcomePM::setLabelNews(const QString& text) {
    if (m_labelNews == text) return;
    m_labelNews = text;
    emit labelNewsChanged();
}

void WelcomePM::setIsDirectAno(bool on) {
    if (m_isDirectAno == on) return;
    m_isDirectAno = on;
    emit isDirectAnoChanged();
}

void WelcomePM::setIsRunningLogoff(bool on) {
    if (m_isRunningLogoff == on) return;
    m_isRunningLogoff = on;
    emit isRunningLogoffChanged();
}

void WelcomePM::setCounter(const QString& viewID, int value) {
    if (!m_counters.contains(viewID) || m_counters.value(viewID).toInt() != value) {
        m_counters.insert(viewID, value);
        emit countersChanged();
    }
    updateCounterForView(viewID);
}

void WelcomePM::updateCounterForView(const QString& viewID) {
    QObject* tile = m_buttonHome.value(viewID).value<QObject*>();
    if (!tile || !m_counters.contains(viewID)) return;
    const int count = m_counters.value(viewID).toInt();
    tile->setProperty("count", count == 0 ? QStringLiteral("") : QString::number(count));
}

void WelcomePM::hideCountersOnLogoff() {
    for (const QString& id : Nav::countedViews()) updateCounterForView(id);
}

void WelcomePM::clearCounters() {
    for (const QString& id : Nav::countedViews()) setCounter(id, 0);
}

void WelcomePM::logoff() {
    setIsRunningLogoff(true);
    domain::UserServiceFacade::getInstance()->logoff();
}

void WelcomePM::onUserLogged(const QSharedPointer<ApplicationMessage>&) {
    const domain::UserSession* session =
        userInfos ? userInfos->currentUserSessionObject() : nullptr;
    if (!session) return;
    setIsDirectAno(session->isDirectAno());
    const QVariantList news = session->informationDTO().toList();
    QString text;
    if (!news.isEmpty())
        if (QObject* first = container::detail::objectOf(news.first()))
            text = first->property("texte").toString();
    setLabelNews(news.isEmpty() ? i18n::ResourceManager::getInstance()->getString(
                                      QStringLiteral("HOME_NO_NEWS"))
                                : text);
}

void WelcomePM::onUserUnLogged(const QSharedPointer<ApplicationMessage>&) {
    // Every sign-off, the local one of an unavailable server included.
    clearCounters();
}

void WelcomePM::onResetCountView(const QSharedPointer<ApplicationMessage>& message) {
    setCounter(message->viewID(), 0);
}

void WelcomePM::onUpdateCountView(const QSharedPointer<ApplicationMessage>& message) {
    const QString viewID = message->viewID();
    if (viewID == Nav::INFO_PRO_VIEW)
        setCounter(viewID, message->count());
    else
        setCounter(viewID, m_counters.value(viewID).toInt() + message->count());
}

void WelcomePM::logoffResult(const QVariant&, const QSharedPointer<domain::UserServiceMessage>&) {
    clearCounters();
    hideCountersOnLogoff();
    if (userInfos) userInfos->setCurrentUserSession({});
    setIsRunningLogoff(false);
    if (dispatcher)
        dispatcher(ApplicationMessage::newUserUnLoggedMessage(QVariant::fromValue<QObject*>(this)));
}

void WelcomePM::logoffFault(const QVariant&, const QSharedPointer<domain::UserServiceMessage>&) {
    // The user stays signed in; the navigation controller hears the same fault.
    setIsRunningLogoff(false);
}

}  // namespace nimbi::shell
