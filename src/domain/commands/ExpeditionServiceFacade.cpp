#include "domain/commands/ExpeditionServiceFacade.h"

#include "domain/messages/ExpeditionServiceMessage.h"
#include "domain/model/filters/ExpeditionFilter.h"

namespace nimbi::domain {

ExpeditionServiceFacade::ExpeditionServiceFacade() : ServiceFacade("ExpeditionServiceFacade") {}

framework::ITarvelNotificationPtr ExpeditionServiceFacade::countInfoPro(ExpeditionFilter* filter,
                                                                        const QVariant& context,
                                                                        const QVariant& model) {
    return send(ExpeditionServiceMessage::newCountInfoPro(filter, context, model));
}

framework::ITarvelNotificationPtr ExpeditionServiceFacade::findAllByFilterDTOResult(
    ExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return send(
        ExpeditionServiceMessage::newFindAllByFilterDTOResultMessage(filter, context, model));
}

framework::ITarvelNotificationPtr ExpeditionServiceFacade::findAllByFilterDTOInfoPro(
    ExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return send(
        ExpeditionServiceMessage::newFindAllByFilterDTOInfoProMessage(filter, context, model));
}

framework::ITarvelNotificationPtr ExpeditionServiceFacade::findAllByFilterDTOSuivi(
    ExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return send(
        ExpeditionServiceMessage::newFindAllByFilterDTOSuiviMessage(filter, context, model));
}

framework::ITarvelNotificationPtr ExpeditionServiceFacade::findMesExpeditionsByFilterDTOResult(
    ExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return send(ExpeditionServiceMessage::newFindMesExpeditionsByFilterDTOResultMessage(
        filter, context, model));
}

framework::ITarvelNotificationPtr ExpeditionServiceFacade::findMesExpeditionsByFilterDTOSuivi(
    ExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return send(ExpeditionServiceMessage::newFindMesExpeditionsByFilterDTOSuiviMessage(
        filter, context, model));
}

framework::ITarvelNotificationPtr ExpeditionServiceFacade::findEnlevementsHorsSiteByFilterDTOResult(
    ExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return send(ExpeditionServiceMessage::newFindEnlevementsHorsSiteByFilterDTOResultMessage(
        filter, context, model));
}

framework::ITarvelNotificationPtr ExpeditionServiceFacade::findEnlevementsHorsSiteByFilterDTOSuivi(
    ExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return send(ExpeditionServiceMessage::newFindEnlevementsHorsSiteByFilterDTOSuiviMessage(
        filter, context, model));
}

}  // namespace nimbi::domain
