/*
 * Gives a list model its session, its notify flag and its outgoing messages. It holds references
 * to the model's own members, so each call sees their present value, and a null one turns the call
 * into a no-op or an empty result. New items go out through announce, which obeys the flag; counts
 * go out through sendCount, which does not.
 */
#include "shell/pms/SessionAccess.h"

#include "domain/messages/ApplicationMessage.h"
#include "domain/messages/NotificationMessage.h"
#include "domain/model/user/UserSession.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/nimbiutils/UserInfos.h"
#include "shell/pms/ListModelRules.h"

#include <utility>

namespace nimbi::shell {

SessionAccess::SessionAccess(QObject* model, const QPointer<UserInfos>& userInfos,
                             const framework::DispatchFunction& dispatcher)
    : m_model(model), m_userInfos(userInfos), m_dispatcher(dispatcher) {}

// The address of `som` is kept, so it must be a member that outlives this object, not a temporary.
SessionAccess::SessionAccess(QObject* model, const QPointer<UserInfos>& userInfos,
                             const QPointer<SharedObjectManager>& som,
                             const framework::DispatchFunction& dispatcher, QString notifyKey,
                             bool notifyDefault)
    : m_model(model),
      m_userInfos(userInfos),
      m_som(&som),
      m_dispatcher(dispatcher),
      m_notifyKey(std::move(notifyKey)),
      m_notifyDefault(notifyDefault) {}

QSharedPointer<domain::UserSession> SessionAccess::session() const {
    return m_userInfos ? m_userInfos->currentUserSession() : QSharedPointer<domain::UserSession>();
}

bool SessionAccess::isNotified() const {
    // Null in two cases: the model has no flag, or the store is not set or already destroyed.
    const SharedObjectManager* store = m_som ? m_som->data() : nullptr;
    return store && store->getIsNotified(m_notifyKey, m_notifyDefault);
}

bool SessionAccess::setIsNotified(bool value) {
    SharedObjectManager* store = m_som ? m_som->data() : nullptr;
    // The comparison includes the default: when the default is true and nothing is stored, setting
    // true writes nothing and returns false.
    if (!store || isNotified() == value) return false;
    store->setIsNotified(m_notifyKey, value);
    return true;
}

void SessionAccess::announce(const QVariantList& fresh) const {
    if (!fresh.isEmpty() && isNotified() && m_dispatcher)
        m_dispatcher(
            domain::NotificationMessage::newUpdateMessage(fresh, model::contextOf(m_model)));
}

void SessionAccess::sendCount(const QString& viewId, int count) const {
    // A count of 0 is sent as well, so that a counter can go back to zero.
    if (m_dispatcher)
        m_dispatcher(domain::ApplicationMessage::newUpdateCountViewMessage(
            viewId, count, model::contextOf(m_model)));
}

}  // namespace nimbi::shell
