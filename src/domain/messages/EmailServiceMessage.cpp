/*
 * Builds and sends the request that looks up one notice by its identifier. The factory only
 * prepares the message; a later send reaches doSend, which passes it on to the dispatch function.
 */
#include "domain/messages/EmailServiceMessage.h"

#include "domain/messages/ModelMessageConstants.h"

namespace nimbi::domain {

EmailServiceMessage::EmailServiceMessage(const QString& type, const QVariant& parameters,
                                         const QVariant& filteringContext)
    : CG3Event(type, parameters, filteringContext) {}

framework::TarvelNotification& EmailServiceMessage::doSend() {
    dispatchToFirstSendValue();
    return *this;
}

// The class adds no fields, so the three constructor arguments are all that this copy carries
// over.
framework::CG3Event* EmailServiceMessage::newInstance() const {
    return new EmailServiceMessage(type(), parameters(), filteringContext());
}

namespace {

EmailServiceMessage::Ptr build(const QString& selector, const QVariantList& parameters,
                               const QVariant& context, const QVariant& model) {
    auto message = EmailServiceMessage::Ptr::create(selector, parameters);
    message->setContext(context);
    message->setModel(model);
    return message;
}

}  // namespace

EmailServiceMessage::Ptr EmailServiceMessage::newFindById(double noticeId, const QVariant& context,
                                                          bool /*unused*/, const QVariant& model) {
    // The identifier becomes the only argument and stays a double inside the variant: 42 travels
    // as 42.0, not as an integer.
    return build(ModelMessageConstants::EmailService_findByIdEnvoiAlerte, QVariantList{noticeId},
                 context, model);
}

}  // namespace nimbi::domain
