/*
 * Runs one request: reads the id at position 0, starts the delegate's call and ties the message to
 * it.
 */
#include "domain/commands/EmailServiceFindByIdEnvoiAlerteCommand.h"

#include "domain/commands/CommandParameters.h"

namespace nimbi::domain {

using namespace detail;

remoting::PendingCallPtr EmailServiceFindByIdEnvoiAlerteCommand::execute(
    const QSharedPointer<EmailServiceMessage>& message) {
    const QVariantList p = message->parameterList();
    // A missing delegate or an unusable id throws before the call starts.
    return pendingCallOf(delegateOf(delegate, *message).findByIdEnvoiAlerte(noticeIdAt(p, 0)),
                         *message);
}

void EmailServiceFindByIdEnvoiAlerteCommand::error(const QVariant&) {}

}  // namespace nimbi::domain
