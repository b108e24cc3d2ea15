#pragma once

#include "domain/delegates/SuiviExpeditionServiceDelegate.h"
#include "domain/messages/SuiviExpeditionServiceMessage.h"
#include "platform/container/RemotingPendingCall.h"

#include <QSharedPointer>
#include <QVariant>

namespace nimbi::domain {

// Counts consignee notices: "countInfoDesti" with the filter.
// A new command serves each request; the container gives it its delegate.
class SuiviExpeditionServiceCountInfoDestiCommand {
public:
    SuiviExpeditionServiceDelegate* delegate = nullptr;

    // Starts the call and returns its pending call, of which the message is a responder.
    remoting::PendingCallPtr execute(const QSharedPointer<SuiviExpeditionServiceMessage>& message);
    // A fault needs nothing of the command: it goes on to the error handlers as it is.
    void error(const QVariant& fault);
};

}  // namespace nimbi::domain
