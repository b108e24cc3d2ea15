/*
 * Builds the event that carries newly arrived records to its receivers. The records travel in a
 * field of their own, and the parameters list stays empty.
 */
#include "domain/messages/NotificationMessage.h"

namespace nimbi::domain {

NotificationMessage::NotificationMessage(const QString& type, const QVariant& parameters,
                                         const QVariant& filteringContext)
    : CG3Event(type, parameters, filteringContext) {}

// The copied list holds the same record pointers, so both messages depend on the records staying
// alive.
framework::CG3Event* NotificationMessage::newInstance() const {
    auto* copy = new NotificationMessage(type(), parameters(), filteringContext());
    copy->m_notifications = m_notifications;  // the same list, shared
    return copy;
}

NotificationMessage::Ptr NotificationMessage::newUpdateMessage(const QVariantList& notifications,
                                                               const QVariant& context,
                                                               const QVariant& model) {
    auto message = Ptr::create(UPDATE, QVariantList{});
    message->setContext(context);
    message->setModel(model);
    // An empty list is accepted and still produces a message.
    message->setNotifications(notifications);
    return message;
}

}  // namespace nimbi::domain
