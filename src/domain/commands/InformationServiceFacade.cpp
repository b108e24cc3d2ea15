#include "domain/commands/InformationServiceFacade.h"

#include "domain/messages/InformationServiceMessage.h"
#include "domain/model/filters/InformationFilter.h"

namespace nimbi::domain {

InformationServiceFacade::InformationServiceFacade() : ServiceFacade("InformationServiceFacade") {}

framework::ITarvelNotificationPtr InformationServiceFacade::findListInformationTransportMessage(
    InformationFilter* filter, const QVariant& context, const QVariant& model) {
    return send(
        InformationServiceMessage::newFindListInformationTransportMessage(filter, context, model));
}

}  // namespace nimbi::domain
