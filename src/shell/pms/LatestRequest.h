#pragma once

#include "framework/notification/ITarvelNotification.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>

#include <functional>

namespace nimbi::shell {

// The request of one kind that a presentation model sent last, so that it applies only the
// answer or fault of that request: requests of a kind may overlap (a timer tick during a
// pull-down, a quick change of type), and selectors may be shared between models, so an
// answer to an older request, or to a request of another model, must be dropped.
//
// It also keeps the filter of each request it sent alive until that request completes (the
// request messages only refer to their filter).
class LatestRequest {
public:
    using Send = std::function<framework::ITarvelNotificationPtr()>;

    // Runs `send` (a facade call) and remembers the message it returns as the latest of
    // this kind, keeping `filter` alive until its completion. A request that completes
    // while it is being sent (a command that could not start) is settled at once: it is
    // not remembered. Returns whether the request is still awaited.
    bool send(const QSharedPointer<QObject>& filter, const Send& send);

    // True when `message` is the latest request of this kind: it is then forgotten, and
    // the caller applies its answer or fault. Every completion of one of the requests sent
    // here ends the keeping of its filter, latest or not.
    bool settle(const framework::ITarvelNotification* message);

    // Forgets the latest request: whatever answer still comes for it is dropped. The
    // filters still kept (of requests under way, or just completed) forget the user's
    // login and password: a sign-off leaves no credentials behind in them.
    void forget();

    bool awaited() const { return latest_ != nullptr; }
    bool isLatest(const framework::ITarvelNotification* message) const {
        return message && message == latest_;
    }

private:
    const framework::ITarvelNotification* latest_ = nullptr;
    bool sending_ = false;
    bool settledWhileSending_ = false;
    struct InFlight {
        framework::ITarvelNotificationPtr message;
        QSharedPointer<QObject> filter;
    };
    QHash<const framework::ITarvelNotification*, InFlight> inFlight_;
    // Filters of completed requests, freed at the next send: other handlers of the same
    // completion may still look at the message's parameters.
    QList<QSharedPointer<QObject>> retired_;
};

}  // namespace nimbi::shell
