/*
 * Tracks overlapping requests by the address of their message. A send stores message and filter in
 * inFlight_ and marks the message as latest_; settle moves the filter to retired_ and tells the
 * caller whether to apply the answer. Filters in either place can still be reached by forget.
 */
#include "shell/pms/LatestRequest.h"

#include "domain/model/filters/ExpeditionFilter.h"
#include "domain/model/filters/SuiviExpeditionFilter.h"

namespace nimbi::shell {

namespace {

// The two kinds of filter that carry the user's credentials.
void forgetCredentials(QObject* filter) {
    if (auto* shipments = qobject_cast<domain::ExpeditionFilter*>(filter)) {
        shipments->setLogin(QString());
        shipments->setPassword(QString());
    } else if (auto* notices = qobject_cast<domain::SuiviExpeditionFilter*>(filter)) {
        notices->setLogin(QString());
        notices->setPassword(QString());
    }
}

}  // namespace

void LatestRequest::forget() {
    latest_ = nullptr;
    // The entries stay in place, since the requests still need their filters until they complete;
    // only the credentials are blanked.
    for (const InFlight& request : std::as_const(inFlight_))
        forgetCredentials(request.filter.data());
    for (const QSharedPointer<QObject>& filter : std::as_const(retired_))
        forgetCredentials(filter.data());
}

bool LatestRequest::send(const QSharedPointer<QObject>& filter, const Send& sendRequest) {
    retired_.clear();
    // A new request supersedes the one awaited so far, whatever becomes of it.
    latest_ = nullptr;
    sending_ = true;
    settledWhileSending_ = false;
    framework::ITarvelNotificationPtr message;
    try {
        message = sendRequest();
    } catch (...) {
        // Left set, the flag would make settle take every later completion for one inside a send.
        sending_ = false;
        throw;
    }
    sending_ = false;
    // Nothing was put in inFlight_ for such a request, so its filter is retired here instead of in
    // settle.
    if (!message || settledWhileSending_) {
        if (filter) retired_.append(filter);
        return false;
    }
    latest_ = message.data();
    inFlight_.insert(message.data(), InFlight{message, filter});
    return true;
}

bool LatestRequest::settle(const framework::ITarvelNotification* message) {
    if (!message) return false;
    if (sending_) {
        // Only the request being sent can complete inside its own send.
        settledWhileSending_ = true;
        return true;
    }
    const auto found = inFlight_.find(message);
    if (found != inFlight_.end()) {
        if (found->filter) retired_.append(found->filter);
        inFlight_.erase(found);
    }
    // With A sent and then B, A's completion releases A's filter but returns false; B's returns
    // true.
    if (message != latest_) return false;
    latest_ = nullptr;
    return true;
}

}  // namespace nimbi::shell
