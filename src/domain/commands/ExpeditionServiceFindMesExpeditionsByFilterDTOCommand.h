#pragma once

#include "domain/delegates/ExpeditionServiceDelegate.h"
#include "domain/messages/ExpeditionServiceMessage.h"
#include "platform/container/RemotingPendingCall.h"

#include <QSharedPointer>
#include <QVariant>

namespace nimbi::domain {

// Searches the user's own shipments: "findMesExpeditionsByFilterDTO" with the filter.
// A new command serves each request; the container gives it its delegate.
class ExpeditionServiceFindMesExpeditionsByFilterDTOCommand {
public:
    ExpeditionServiceDelegate* delegate = nullptr;

    // Starts the call and returns its pending call, of which the message is a responder.
    remoting::PendingCallPtr execute(const QSharedPointer<ExpeditionServiceMessage>& message);
    // A fault needs nothing of the command: it goes on to the error handlers as it is.
    void error(const QVariant& fault);
};

}  // namespace nimbi::domain
