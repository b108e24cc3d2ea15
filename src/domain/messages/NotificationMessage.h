#pragma once

#include "framework/vorp/application/CG3Event.h"

#include <QVariantList>

namespace nimbi::domain {

// "notifications_update": the items (Expedition, InformationDestinataire or
// InformationReseau records, as QObject*) that arrived since the user last signed off.
// The message refers to the records; their owner keeps them alive while it is delivered.
class NotificationMessage : public framework::CG3Event {
public:
    using Ptr = QSharedPointer<NotificationMessage>;

    static inline const QString UPDATE = QStringLiteral("notifications_update");

    NotificationMessage(const QString& type, const QVariant& parameters,
                        const QVariant& filteringContext = QVariant());

    static Ptr newUpdateMessage(const QVariantList& notifications, const QVariant& context,
                                const QVariant& model = QVariant());

    QVariantList notifications() const { return m_notifications; }
    void setNotifications(const QVariantList& notifications) { m_notifications = notifications; }

protected:
    framework::CG3Event* newInstance() const override;

private:
    QVariantList m_notifications;
};

}  // namespace nimbi::domain
