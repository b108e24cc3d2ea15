#include "domain/commands/SuiviExpeditionServiceFindInfoDestiCommand.h"

#include "domain/commands/CommandParameters.h"
#include "domain/model/filters/SuiviExpeditionFilter.h"

namespace nimbi::domain {

using namespace detail;

remoting::PendingCallPtr SuiviExpeditionServiceFindInfoDestiCommand::execute(
    const QSharedPointer<SuiviExpeditionServiceMessage>& message) {
    const QVariantList p = message->parameterList();
    return pendingCallOf(
        delegateOf(delegate, *message).findInfoDesti(objectAt<SuiviExpeditionFilter>(p, 0)),
        *message);
}

void SuiviExpeditionServiceFindInfoDestiCommand::error(const QVariant&) {}

}  // namespace nimbi::domain
