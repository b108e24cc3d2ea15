#include "domain/commands/SuiviExpeditionServiceFacade.h"

#include "domain/messages/SuiviExpeditionServiceMessage.h"
#include "domain/model/filters/SuiviExpeditionFilter.h"

namespace nimbi::domain {

SuiviExpeditionServiceFacade::SuiviExpeditionServiceFacade()
    : ServiceFacade("SuiviExpeditionServiceFacade") {}

framework::ITarvelNotificationPtr SuiviExpeditionServiceFacade::countInfoDesti(
    SuiviExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return send(SuiviExpeditionServiceMessage::countInfoDestiMessage(filter, context, model));
}

framework::ITarvelNotificationPtr SuiviExpeditionServiceFacade::findInfoDesti(
    SuiviExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return send(SuiviExpeditionServiceMessage::newFindInfoDestiMessage(filter, context, model));
}

framework::ITarvelNotificationPtr SuiviExpeditionServiceFacade::findInfoDestiInfoPro(
    SuiviExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return send(
        SuiviExpeditionServiceMessage::newFindInfoDestiInfoProMessage(filter, context, model));
}

framework::ITarvelNotificationPtr SuiviExpeditionServiceFacade::findInfoDestiResult(
    SuiviExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return send(
        SuiviExpeditionServiceMessage::newFindInfoDestiResultMessage(filter, context, model));
}

framework::ITarvelNotificationPtr SuiviExpeditionServiceFacade::findInfoDestiSuivi(
    SuiviExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return send(
        SuiviExpeditionServiceMessage::newFindInfoDestiSuiviMessage(filter, context, model));
}

framework::ITarvelNotificationPtr SuiviExpeditionServiceFacade::findInfoPro(
    SuiviExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return send(SuiviExpeditionServiceMessage::newFindInfoProMessage(filter, context, model));
}

}  // namespace nimbi::domain
