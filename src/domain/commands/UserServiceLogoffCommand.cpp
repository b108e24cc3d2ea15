#include "domain/commands/UserServiceLogoffCommand.h"

#include "domain/commands/CommandParameters.h"

namespace nimbi::domain {

using namespace detail;

remoting::PendingCallPtr UserServiceLogoffCommand::execute(
    const QSharedPointer<UserServiceMessage>& message) {
    return pendingCallOf(delegateOf(delegate, *message).logoff(), *message);
}

void UserServiceLogoffCommand::error(const QVariant&) {}

}  // namespace nimbi::domain
