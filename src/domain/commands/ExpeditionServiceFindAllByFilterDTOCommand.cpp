#include "domain/commands/ExpeditionServiceFindAllByFilterDTOCommand.h"

#include "domain/commands/CommandParameters.h"
#include "domain/model/filters/ExpeditionFilter.h"

namespace nimbi::domain {

using namespace detail;

remoting::PendingCallPtr ExpeditionServiceFindAllByFilterDTOCommand::execute(
    const QSharedPointer<ExpeditionServiceMessage>& message) {
    const QVariantList p = message->parameterList();
    return pendingCallOf(
        delegateOf(delegate, *message).findAllByFilterDTO(objectAt<ExpeditionFilter>(p, 0)),
        *message);
}

void ExpeditionServiceFindAllByFilterDTOCommand::error(const QVariant&) {}

}  // namespace nimbi::domain
