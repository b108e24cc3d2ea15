/*
 * Adapts the remoting client's pending call to the container's PendingCallTraits by checking for a
 * null call, attaching a responder and unpacking the completion handed to the handlers.
 */
#pragma once

#include "platform/container/PendingCallTraits.h"
#include "platform/remoting/FaultEvent.h"
#include "platform/remoting/PendingCall.h"
#include "platform/remoting/ResultEvent.h"

namespace nimbi::container {

// The remoting client's pending call: result handlers receive the operation's answer
// (the result event's `result`), error handlers the call's Fault.
template <>
struct PendingCallTraits<remoting::PendingCallPtr> {
    static bool isNull(const remoting::PendingCallPtr& call) { return !call; }
    static void addResponder(const remoting::PendingCallPtr& call,
                             QSharedPointer<remoting::IResponder> responder) {
        call->addResponder(std::move(responder));
    }
    static QVariant answerOf(const QVariant& completion) {
        // Only an exact ResultEvent is unwrapped; a completion of another type passes through
        // unchanged, so a plain 42 comes out as 42.
        if (completion.metaType() == QMetaType::fromType<remoting::ResultEvent>())
            return completion.value<remoting::ResultEvent>().result;
        return completion;
    }
    static QVariant faultOf(const QVariant& completion) {
        // Anything but a FaultEvent likewise goes on as it came.
        if (completion.metaType() == QMetaType::fromType<remoting::FaultEvent>())
            return QVariant::fromValue(completion.value<remoting::FaultEvent>().fault);
        return completion;
    }
};

}  // namespace nimbi::container
