#include "domain/messages/SuiviExpeditionServiceMessage.h"

#include "domain/messages/ModelMessageConstants.h"
#include "domain/model/filters/SuiviExpeditionFilter.h"

namespace nimbi::domain {

SuiviExpeditionServiceMessage::SuiviExpeditionServiceMessage(const QString& type,
                                                             const QVariant& parameters,
                                                             const QVariant& filteringContext)
    : CG3Event(type, parameters, filteringContext) {}

framework::TarvelNotification& SuiviExpeditionServiceMessage::doSend() {
    dispatchToFirstSendValue();
    return *this;
}

framework::CG3Event* SuiviExpeditionServiceMessage::newInstance() const {
    return new SuiviExpeditionServiceMessage(type(), parameters(), filteringContext());
}

namespace {

SuiviExpeditionServiceMessage::Ptr build(const QString& selector, const QVariantList& parameters,
                                         const QVariant& context, const QVariant& model) {
    auto message = SuiviExpeditionServiceMessage::Ptr::create(selector, parameters);
    message->setContext(context);
    message->setModel(model);
    return message;
}

}  // namespace

SuiviExpeditionServiceMessage::Ptr SuiviExpeditionServiceMessage::countInfoDestiMessage(
    SuiviExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return build(ModelMessageConstants::SuiviExpeditionService_countInfoDesti,
                 QVariantList{QVariant::fromValue<QObject*>(filter)}, context, model);
}

SuiviExpeditionServiceMessage::Ptr SuiviExpeditionServiceMessage::newFindInfoDestiMessage(
    SuiviExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return build(ModelMessageConstants::SuiviExpeditionService_findInfoDesti,
                 QVariantList{QVariant::fromValue<QObject*>(filter)}, context, model);
}

SuiviExpeditionServiceMessage::Ptr SuiviExpeditionServiceMessage::newFindInfoDestiSuiviMessage(
    SuiviExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return build(ModelMessageConstants::SuiviExpeditionService_findInfoDestiSuivi,
                 QVariantList{QVariant::fromValue<QObject*>(filter)}, context, model);
}

SuiviExpeditionServiceMessage::Ptr SuiviExpeditionServiceMessage::newFindInfoDestiResultMessage(
    SuiviExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return build(ModelMessageConstants::SuiviExpeditionService_findInfoDestiResult,
                 QVariantList{QVariant::fromValue<QObject*>(filter)}, context, model);
}

SuiviExpeditionServiceMessage::Ptr SuiviExpeditionServiceMessage::newFindInfoDestiInfoProMessage(
    SuiviExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return build(ModelMessageConstants::SuiviExpeditionService_findInfoDestiResult,
                 QVariantList{QVariant::fromValue<QObject*>(filter)}, context, model);
}

SuiviExpeditionServiceMessage::Ptr SuiviExpeditionServiceMessage::newFindInfoProMessage(
    SuiviExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return build(ModelMessageConstants::SuiviExpeditionService_findListInformationPro,
                 QVariantList{QVariant::fromValue<QObject*>(filter)}, context, model);
}

}  // namespace nimbi::domain
