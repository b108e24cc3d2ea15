/*
 * Builds the shipment requests and hands them to a dispatch function when they are sent. The eight
 * factories differ only in the selector they choose; each wraps its filter in a one-element list
 * and leaves the rest to a shared helper. The selector becomes the event type, which is what tells
 * a receiver which search is wanted.
 */
#include "domain/messages/ExpeditionServiceMessage.h"

#include "domain/messages/ModelMessageConstants.h"
#include "domain/model/filters/ExpeditionFilter.h"

namespace nimbi::domain {

ExpeditionServiceMessage::ExpeditionServiceMessage(const QString& type, const QVariant& parameters,
                                                   const QVariant& filteringContext)
    : CG3Event(type, parameters, filteringContext) {}

// Runs as this class's part of send; returning the message itself lets the caller go on using the
// same object.
framework::TarvelNotification& ExpeditionServiceMessage::doSend() {
    dispatchToFirstSendValue();
    return *this;
}

// Without this override a copy could not keep the type ExpeditionServiceMessage. The parameters
// are passed on as they are, so the copy refers to the same filter object and not to a duplicate
// of it.
framework::CG3Event* ExpeditionServiceMessage::newInstance() const {
    return new ExpeditionServiceMessage(type(), parameters(), filteringContext());
}

namespace {

// Local to this source file, so other message sources can have their own build without a clash at
// link time. The returned shared pointer is the first owner of the message.
ExpeditionServiceMessage::Ptr build(const QString& selector, const QVariantList& parameters,
                                    const QVariant& context, const QVariant& model) {
    auto message = ExpeditionServiceMessage::Ptr::create(selector, parameters);
    message->setContext(context);
    message->setModel(model);
    return message;
}

}  // namespace

ExpeditionServiceMessage::Ptr ExpeditionServiceMessage::newCountInfoPro(ExpeditionFilter* filter,
                                                                        const QVariant& context,
                                                                        const QVariant& model) {
    // With filter f and no model given, the message has type "ExpeditionService_countInfoPro",
    // parameters [f] and an invalid variant as its model. The filter is stored as QObject*, so a
    // reader has to cast it back to ExpeditionFilter.
    return build(ModelMessageConstants::ExpeditionService_countInfoPro,
                 QVariantList{QVariant::fromValue<QObject*>(filter)}, context, model);
}

ExpeditionServiceMessage::Ptr ExpeditionServiceMessage::newFindAllByFilterDTOInfoProMessage(
    ExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return build(ModelMessageConstants::ExpeditionService_findAllByFilterDTOInfoPro,
                 QVariantList{QVariant::fromValue<QObject*>(filter)}, context, model);
}

ExpeditionServiceMessage::Ptr ExpeditionServiceMessage::newFindAllByFilterDTOResultMessage(
    ExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    // Takes the same argument as the Suivi request below; only the selector separates the two, so
    // mixing them up would compile without a warning.
    return build(ModelMessageConstants::ExpeditionService_findAllByFilterDTOResult,
                 QVariantList{QVariant::fromValue<QObject*>(filter)}, context, model);
}

ExpeditionServiceMessage::Ptr ExpeditionServiceMessage::newFindAllByFilterDTOSuiviMessage(
    ExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return build(ModelMessageConstants::ExpeditionService_findAllByFilterDTOSuivi,
                 QVariantList{QVariant::fromValue<QObject*>(filter)}, context, model);
}

ExpeditionServiceMessage::Ptr
ExpeditionServiceMessage::newFindMesExpeditionsByFilterDTOResultMessage(ExpeditionFilter* filter,
                                                                        const QVariant& context,
                                                                        const QVariant& model) {
    return build(ModelMessageConstants::ExpeditionService_findMesExpeditionsByFilterDTOResult,
                 QVariantList{QVariant::fromValue<QObject*>(filter)}, context, model);
}

ExpeditionServiceMessage::Ptr
ExpeditionServiceMessage::newFindMesExpeditionsByFilterDTOSuiviMessage(ExpeditionFilter* filter,
                                                                       const QVariant& context,
                                                                       const QVariant& model) {
    return build(ModelMessageConstants::ExpeditionService_findMesExpeditionsByFilterDTOSuivi,
                 QVariantList{QVariant::fromValue<QObject*>(filter)}, context, model);
}

ExpeditionServiceMessage::Ptr
ExpeditionServiceMessage::newFindEnlevementsHorsSiteByFilterDTOResultMessage(
    ExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    // The filter's fields are not read here, so changes made to it before the request is handled
    // are visible to the handler.
    return build(ModelMessageConstants::ExpeditionService_findEnlevementsHorsSiteByFilterDTOResult,
                 QVariantList{QVariant::fromValue<QObject*>(filter)}, context, model);
}

ExpeditionServiceMessage::Ptr
ExpeditionServiceMessage::newFindEnlevementsHorsSiteByFilterDTOSuiviMessage(
    ExpeditionFilter* filter, const QVariant& context, const QVariant& model) {
    return build(ModelMessageConstants::ExpeditionService_findEnlevementsHorsSiteByFilterDTOSuivi,
                 QVariantList{QVariant::fromValue<QObject*>(filter)}, context, model);
}

}  // namespace nimbi::domain
