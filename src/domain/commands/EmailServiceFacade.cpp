/*
 * Turns the arguments of a request into a message and passes it to the inherited send(), leaving
 * the delegate untouched.
 */
#include "domain/commands/EmailServiceFacade.h"

#include "domain/messages/EmailServiceMessage.h"

namespace nimbi::domain {

EmailServiceFacade::EmailServiceFacade() : ServiceFacade("EmailServiceFacade") {}

framework::ITarvelNotificationPtr EmailServiceFacade::findById(double noticeId,
                                                               const QVariant& context, bool flag,
                                                               const QVariant& model) {
    // The id is not checked here: 3000000000 is sent, and refused once the command reads it.
    return send(EmailServiceMessage::newFindById(noticeId, context, flag, model));
}

}  // namespace nimbi::domain
