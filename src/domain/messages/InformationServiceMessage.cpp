/*
 * Builds the request for the transport information list and dispatches it on send. The filter goes
 * into the parameters, while context and model accompany the message separately and are not part
 * of the remote arguments.
 */
#include "domain/messages/InformationServiceMessage.h"

#include "domain/messages/ModelMessageConstants.h"
#include "domain/model/filters/InformationFilter.h"

namespace nimbi::domain {

InformationServiceMessage::InformationServiceMessage(const QString& type,
                                                     const QVariant& parameters,
                                                     const QVariant& filteringContext)
    : CG3Event(type, parameters, filteringContext) {}

framework::TarvelNotification& InformationServiceMessage::doSend() {
    dispatchToFirstSendValue();
    return *this;
}

// The new object is handed out as a raw pointer; nothing here keeps or deletes it.
framework::CG3Event* InformationServiceMessage::newInstance() const {
    return new InformationServiceMessage(type(), parameters(), filteringContext());
}

namespace {

InformationServiceMessage::Ptr build(const QString& selector, const QVariantList& parameters,
                                     const QVariant& context, const QVariant& model) {
    auto message = InformationServiceMessage::Ptr::create(selector, parameters);
    message->setContext(context);
    message->setModel(model);
    return message;
}

}  // namespace

InformationServiceMessage::Ptr InformationServiceMessage::newFindListInformationTransportMessage(
    InformationFilter* filter, const QVariant& context, const QVariant& model) {
    // The conversion to QObject* needs the full InformationFilter type, which is why its header is
    // included above; a forward declaration would not show the base class.
    return build(ModelMessageConstants::InformationService_findListInformationTransport,
                 QVariantList{QVariant::fromValue<QObject*>(filter)}, context, model);
}

}  // namespace nimbi::domain
