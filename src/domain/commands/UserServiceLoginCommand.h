#pragma once

#include "domain/delegates/UserServiceDelegate.h"
#include "domain/messages/UserServiceMessage.h"
#include "platform/container/RemotingPendingCall.h"

#include <QSharedPointer>
#include <QVariant>

namespace nimbi::domain {

// Signs in: "login" with user name, password, language and the is-mobile flag.
// A new command serves each request; the container gives it its delegate.
class UserServiceLoginCommand {
public:
    UserServiceDelegate* delegate = nullptr;

    // Starts the call and returns its pending call, of which the message is a responder.
    remoting::PendingCallPtr execute(const QSharedPointer<UserServiceMessage>& message);
    // A fault needs nothing of the command: it goes on to the error handlers as it is.
    void error(const QVariant& fault);
};

}  // namespace nimbi::domain
