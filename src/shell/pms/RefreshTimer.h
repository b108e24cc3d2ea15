#pragma once

#include <QSharedPointer>
#include <QString>
#include <QTimer>

#include <functional>

namespace nimbi::domain {
class UserSession;
}

namespace nimbi::shell {

// The refresh timer of a list presentation model: a repeating timer whose period is a web
// parameter of the signed-in session ("REFRESH_..."), read afresh at each start, and whose
// ticks refresh the model's list.
//
// A tick while the model still awaits an answer sends nothing: the model applies only the
// answer to its last request, so a new request at every tick would keep a server slower than
// the period from ever having its answer applied.
//
// A member of its model; the functions it is given are the model's and run only while it
// lives.
class RefreshTimer {
public:
    // Whether an answer the timer must wait for is still awaited.
    using Awaited = std::function<bool()>;

    // `periodKey` names the session's web parameter; `refresh` is what a tick runs.
    RefreshTimer(QString periodKey, Awaited awaited, std::function<void()> refresh);

    RefreshTimer(const RefreshTimer&) = delete;
    RefreshTimer& operator=(const RefreshTimer&) = delete;

    // Starts the timer with the period `session` gives (a missing, non-numeric or sub-second
    // setting gives the default); the first tick comes one full period later. A running
    // timer is left as it runs, and nothing starts without a session.
    void start(const QSharedPointer<domain::UserSession>& session);
    // Stops the timer; a later start waits a full period again.
    void stop();

    const QTimer& timer() const { return m_timer; }

private:
    void tick();

    QString m_periodKey;
    Awaited m_awaited;
    std::function<void()> m_refresh;
    QTimer m_timer;
};

}  // namespace nimbi::shell
