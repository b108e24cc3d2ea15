#include "domain/commands/ExpeditionServiceCountInfoProCommand.h"

#include "domain/commands/CommandParameters.h"
#include "domain/model/filters/ExpeditionFilter.h"

namespace nimbi::domain {

using namespace detail;

remoting::PendingCallPtr ExpeditionServiceCountInfoProCommand::execute(
    const QSharedPointer<ExpeditionServiceMessage>& message) {
    const QVariantList p = message->parameterList();
    return pendingCallOf(
        delegateOf(delegate, *message).counInfoPro(objectAt<ExpeditionFilter>(p, 0)), *message);
}

void ExpeditionServiceCountInfoProCommand::error(const QVariant&) {}

}  // namespace nimbi::domain
