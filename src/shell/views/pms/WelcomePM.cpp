#include "shell/views/pms/WelcomePM.h"

#include "domain/commands/UserServiceFacade.h"
#include "domain/model/InformationReseau.h"
#include "platform/container/HandlerArguments.h"
#include "platform/i18n/ResourceManager.h"
#include "platform/runtime/Runtime.h"
#include "shell/application/AbstractNavigationController.h"
#include "shell/nimbiutils/UserInfos.h"

namespace nimbi::shell {

using domain::ApplicationMessage;
using Nav = AbstractNavigationController;

WelcomePM::WelcomePM(QObject* parent) : QObject(parent) {
    for (const QString& id : Nav::countedViews()) m_counters.insert(id, 0);
    m_logoffTimer.setSingleShot(true);
    m_logoffTimer.setInterval(LOGOFF_TIMEOUT_MS);
    connect(&m_logoffTimer, &QTimer::timeout, this, [this] {
        if (m_isRunningLogoff) signOff();
    });
}

QVariantMap WelcomePM::buttonHome() const {
    QVariantMap tiles;
    for (auto it = m_buttonHome.cbegin(); it != m_buttonHome.cend(); ++it)
        if (it.value()) tiles.insert(it.key(), QVariant::fromValue(it.value().data()));
    return tiles;
}

void WelcomePM::setButtonHome(const QVariantMap& tiles) {
    QHash<QString, QPointer<QObject>> held;
    for (auto it = tiles.cbegin(); it != tiles.cend(); ++it)
        if (QObject* tile = it.value().value<QObject*>()) held.insert(it.key(), tile);
    if (held == m_buttonHome) return;
    m_buttonHome = held;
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
    QObject* tile = m_buttonHome.value(viewID);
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
    if (m_isRunningLogoff) return;
    setIsRunningLogoff(true);
    m_logoffTimer.start();
    domain::UserServiceFacade::getInstance()->logoff();
}

void WelcomePM::signOff() {
    m_logoffTimer.stop();
    clearCounters();
    hideCountersOnLogoff();
    if (userInfos) userInfos->forgetSession();
    setIsRunningLogoff(false);
    if (dispatcher)
        dispatcher(ApplicationMessage::newUserUnLoggedMessage(QVariant::fromValue<QObject*>(this)));
}

bool WelcomePM::madeBeforeSignOff(const QSharedPointer<domain::UserServiceMessage>& message) const {
    return message && message->serial() <= m_signOffSerial;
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
    // Every sign-off, the local one of an unavailable server included; the
    // answers of requests made until now no longer count.
    m_signOffSerial = framework::TarvelNotification::lastSerial();
    m_logoffTimer.stop();
    setIsRunningLogoff(false);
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

void WelcomePM::logoffResult(const QVariant&,
                             const QSharedPointer<domain::UserServiceMessage>& message) {
    // A late answer, after the sign-off was done here, is dropped.
    if (madeBeforeSignOff(message)) return;
    signOff();
}

void WelcomePM::logoffFault(const QVariant&,
                            const QSharedPointer<domain::UserServiceMessage>& message) {
    if (madeBeforeSignOff(message)) return;
    // The user is signed off here all the same. One step later, so that the
    // navigation controller, which hears the same fault, may first end the
    // session its own way (an unavailable server); then nothing is left to do.
    QPointer<WelcomePM> self(this);
    runtime::callLater(this, [self, message] {
        if (self && !self->madeBeforeSignOff(message)) self->signOff();
    });
}

}  // namespace nimbi::shell
