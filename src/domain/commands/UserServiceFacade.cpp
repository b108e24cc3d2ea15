#include "domain/commands/UserServiceFacade.h"

#include "domain/messages/UserServiceMessage.h"

namespace nimbi::domain {

UserServiceFacade::UserServiceFacade() : ServiceFacade("UserServiceFacade") {}

framework::ITarvelNotificationPtr UserServiceFacade::login(const QString& username,
                                                           const QString& password,
                                                           const QString& language,
                                                           const QVariant& context, bool isMobile,
                                                           const QVariant& model) {
    return send(UserServiceMessage::newLoginMessage(username, password, language, context, isMobile,
                                                    model));
}

framework::ITarvelNotificationPtr UserServiceFacade::logoff(const QVariant& context,
                                                            const QVariant& model) {
    return send(UserServiceMessage::newLogoffMessage(context, model));
}

}  // namespace nimbi::domain
