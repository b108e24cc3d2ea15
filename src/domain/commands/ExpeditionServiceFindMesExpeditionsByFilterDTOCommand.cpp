#include "domain/commands/ExpeditionServiceFindMesExpeditionsByFilterDTOCommand.h"

#include "domain/commands/CommandParameters.h"
#include "domain/model/filters/ExpeditionFilter.h"

namespace nimbi::domain {

using namespace detail;

remoting::PendingCallPtr ExpeditionServiceFindMesExpeditionsByFilterDTOCommand::execute(
    const QSharedPointer<ExpeditionServiceMessage>& message) {
    const QVariantList p = message->parameterList();
    return pendingCallOf(delegateOf(delegate, *message)
                             .findMesExpeditionsByFilterDTO(objectAt<ExpeditionFilter>(p, 0)),
                         *message);
}

void ExpeditionServiceFindMesExpeditionsByFilterDTOCommand::error(const QVariant&) {}

}  // namespace nimbi::domain
