#include "domain/commands/UserServiceLoginCommand.h"

#include "domain/commands/CommandParameters.h"

namespace nimbi::domain {

using namespace detail;

remoting::PendingCallPtr UserServiceLoginCommand::execute(
    const QSharedPointer<UserServiceMessage>& message) {
    const QVariantList p = message->parameterList();
    return pendingCallOf(delegateOf(delegate, *message)
                             .login(textAt(p, 0), textAt(p, 1), textAt(p, 2), flagAt(p, 3)),
                         *message);
}

void UserServiceLoginCommand::error(const QVariant&) {}

}  // namespace nimbi::domain
