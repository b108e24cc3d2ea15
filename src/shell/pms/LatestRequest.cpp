#include "shell/pms/LatestRequest.h"

namespace nimbi::shell {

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
        sending_ = false;
        throw;
    }
    sending_ = false;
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
    if (message != latest_) return false;
    latest_ = nullptr;
    return true;
}

}  // namespace nimbi::shell
