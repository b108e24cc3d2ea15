#include "domain/commands/SuiviExpeditionServiceCountInfoDestiCommand.h"

#include "domain/commands/CommandParameters.h"
#include "domain/model/filters/SuiviExpeditionFilter.h"

namespace nimbi::domain {

using namespace detail;

remoting::PendingCallPtr SuiviExpeditionServiceCountInfoDestiCommand::execute(
    const QSharedPointer<SuiviExpeditionServiceMessage>& message) {
    const QVariantList p = message->parameterList();
    return pendingCallOf(
        delegateOf(delegate, *message).countInfoDesti(objectAt<SuiviExpeditionFilter>(p, 0)),
        *message);
}

void SuiviExpeditionServiceCountInfoDestiCommand::error(const QVariant&) {}

}  // namespace nimbi::domain
