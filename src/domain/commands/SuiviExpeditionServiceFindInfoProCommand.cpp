#include "domain/commands/SuiviExpeditionServiceFindInfoProCommand.h"

#include "domain/commands/CommandParameters.h"
#include "domain/model/filters/SuiviExpeditionFilter.h"

namespace nimbi::domain {

using namespace detail;

remoting::PendingCallPtr SuiviExpeditionServiceFindInfoProCommand::execute(
    const QSharedPointer<SuiviExpeditionServiceMessage>& message) {
    const QVariantList p = message->parameterList();
    return pendingCallOf(
        delegateOf(delegate, *message).findInfoPro(objectAt<SuiviExpeditionFilter>(p, 0)),
        *message);
}

void SuiviExpeditionServiceFindInfoProCommand::error(const QVariant&) {}

}  // namespace nimbi::domain
