/*
 * Runs the model's refresh at each period unless the model is still waiting for an answer.
 */
#include "shell/pms/RefreshTimer.h"

#include "domain/model/user/UserSession.h"
#include "shell/pms/ListModelRules.h"

#include <utility>

namespace nimbi::shell {

RefreshTimer::RefreshTimer(QString periodKey, Awaited awaited, std::function<void()> refresh)
    : m_periodKey(std::move(periodKey)),
      m_awaited(std::move(awaited)),
      m_refresh(std::move(refresh)) {
    m_timer.setSingleShot(false);
    // With the timer as context, the connection ends when the timer is destroyed.
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
}

void RefreshTimer::start(const QSharedPointer<domain::UserSession>& session) {
    // A session with another period takes effect only after a stop, because a running timer is not
    // touched.
    if (m_timer.isActive() || !session) return;
    m_timer.setInterval(model::refreshIntervalMs(*session, m_periodKey));
    m_timer.start();
}

void RefreshTimer::stop() {
    m_timer.stop();
}

void RefreshTimer::tick() {
    if (m_awaited && m_awaited()) return;
    if (m_refresh) m_refresh();
}

}  // namespace nimbi::shell
