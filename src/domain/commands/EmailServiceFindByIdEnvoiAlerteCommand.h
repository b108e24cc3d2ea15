#pragma once

#include "domain/delegates/EmailServiceDelegate.h"
#include "domain/messages/EmailServiceMessage.h"
#include "platform/container/RemotingPendingCall.h"

#include <QSharedPointer>
#include <QVariant>

namespace nimbi::domain {

// Fetches one alert e-mail: "findByIdEnvoiAlerte" with the notice id as a 32-bit integer.
// A new command serves each request; the container gives it its delegate.
class EmailServiceFindByIdEnvoiAlerteCommand {
public:
    EmailServiceDelegate* delegate = nullptr;

    // Starts the call and returns its pending call, of which the message is a responder.
    remoting::PendingCallPtr execute(const QSharedPointer<EmailServiceMessage>& message);
    // A fault needs nothing of the command: it goes on to the error handlers as it is.
    void error(const QVariant& fault);
};

}  // namespace nimbi::domain
