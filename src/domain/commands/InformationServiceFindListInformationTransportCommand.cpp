#include "domain/commands/InformationServiceFindListInformationTransportCommand.h"

#include "domain/commands/CommandParameters.h"
#include "domain/model/filters/InformationFilter.h"

namespace nimbi::domain {

using namespace detail;

remoting::PendingCallPtr InformationServiceFindListInformationTransportCommand::execute(
    const QSharedPointer<InformationServiceMessage>& message) {
    const QVariantList p = message->parameterList();
    return pendingCallOf(delegateOf(delegate, *message)
                             .findListInformationTransport(objectAt<InformationFilter>(p, 0)),
                         *message);
}

void InformationServiceFindListInformationTransportCommand::error(const QVariant&) {}

}  // namespace nimbi::domain
