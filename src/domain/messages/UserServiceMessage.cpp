#include "domain/messages/UserServiceMessage.h"

#include "domain/messages/ModelMessageConstants.h"

namespace nimbi::domain {

UserServiceMessage::UserServiceMessage(const QString& type, const QVariant& parameters,
                                       const QVariant& filteringContext)
    : CG3Event(type, parameters, filteringContext) {}

framework::TarvelNotification& UserServiceMessage::doSend() {
    dispatchToFirstSendValue();
    return *this;
}

framework::CG3Event* UserServiceMessage::newInstance() const {
    return new UserServiceMessage(type(), parameters(), filteringContext());
}

namespace {

UserServiceMessage::Ptr build(const QString& selector, const QVariantList& parameters,
                              const QVariant& context, const QVariant& model) {
    auto message = UserServiceMessage::Ptr::create(selector, parameters);
    message->setContext(context);
    message->setModel(model);
    return message;
}

}  // namespace

UserServiceMessage::Ptr UserServiceMessage::newLoginMessage(const QString& username,
                                                            const QString& password,
                                                            const QString& language,
                                                            const QVariant& context, bool isMobile,
                                                            const QVariant& model) {
    return build(ModelMessageConstants::UserService_login,
                 QVariantList{username, password, language, isMobile}, context, model);
}

UserServiceMessage::Ptr UserServiceMessage::newLogoffMessage(const QVariant& context,
                                                             const QVariant& model) {
    return build(ModelMessageConstants::UserService_logoff, QVariantList{}, context, model);
}

}  // namespace nimbi::domain
