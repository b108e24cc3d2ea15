#pragma once

#include "platform/remoting/IResponder.h"

#include <QSharedPointer>
#include <QVariant>

namespace nimbi::container {

// What the container needs of the pending call that a command's `execute` returns: a
// (shared) pointer to an object that takes responders, each called once with the call's
// completion. `answerOf` and `faultOf` turn a completion into what the result and error
// handlers receive; the defaults pass it unchanged. The remoting client's pending call
// has its own traits (RemotingPendingCall.h).
template <class P>
struct PendingCallTraits {
    static bool isNull(const P& call) { return !call; }
    static void addResponder(const P& call, QSharedPointer<remoting::IResponder> responder) {
        call->addResponder(std::move(responder));
    }
    static QVariant answerOf(const QVariant& completion) { return completion; }
    static QVariant faultOf(const QVariant& completion) { return completion; }
};

}  // namespace nimbi::container
