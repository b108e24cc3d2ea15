#include "domain/commands/ExpeditionServiceFindEnlevementsHorsSiteByFilterDTOCommand.h"

#include "domain/commands/CommandParameters.h"
#include "domain/model/filters/ExpeditionFilter.h"

namespace nimbi::domain {

using namespace detail;

remoting::PendingCallPtr ExpeditionServiceFindEnlevementsHorsSiteByFilterDTOCommand::execute(
    const QSharedPointer<ExpeditionServiceMessage>& message) {
    const QVariantList p = message->parameterList();
    return pendingCallOf(delegateOf(delegate, *message)
                             .findEnlevementsHorsSiteByFilterDTO(objectAt<ExpeditionFilter>(p, 0)),
                         *message);
}

void ExpeditionServiceFindEnlevementsHorsSiteByFilterDTOCommand::error(const QVariant&) {}

}  // namespace nimbi::domain
