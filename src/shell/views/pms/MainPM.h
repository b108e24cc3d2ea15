#pragma once

#include "domain/messages/NotificationMessage.h"
#include "domain/messages/UserServiceMessage.h"
#include "framework/notification/TarvelNotification.h"
#include "framework/vorp/application/CG3Event.h"

#include <QObject>
#include <QVariant>

namespace nimbi::shell {

// The application's own model: the newest notifications off mobile, the
// sign-off state and an alert e-mail fetched by its id.
class MainPM : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool logoffing READ logoffing NOTIFY logoffingChanged)
    Q_PROPERTY(QVariant newMail READ newMail NOTIFY newMailChanged)
    Q_PROPERTY(QVariantList notificationCollection READ notificationCollection NOTIFY
                   notificationCollectionChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY emailErrorChanged)

public:
    static inline const QString EMAIL_ERROR = QStringLiteral("Error while retrieving email");

    Q_INVOKABLE explicit MainPM(QObject* parent = nullptr) : QObject(parent) {}

    framework::DispatchFunction dispatcher;

    bool logoffing() const { return m_logoffing; }
    QVariant newMail() const { return m_newMail; }
    QVariantList notificationCollection() const { return m_notifications; }
    QString emailError() const { return m_emailError; }

    Q_INVOKABLE void logoff();
    // Shows the busy cursor and asks for the alert e-mail `id`.
    Q_INVOKABLE void getEmail(double id);

    void onNotificationsUpdate(const QSharedPointer<domain::NotificationMessage>& message);
    void logoffDone(const QVariant& answer,
                    const QSharedPointer<domain::UserServiceMessage>& message);
    void emailResult(const QVariant& email, const QSharedPointer<framework::CG3Event>& message);
    void emailFault(const QVariant& fault, const QSharedPointer<framework::CG3Event>& message);

signals:
    void logoffingChanged();
    void newMailChanged();
    void notificationCollectionChanged();
    void emailErrorChanged();

private:
    void setLogoffing(bool on);
    void endBusy();

    bool m_logoffing = false;
    bool m_busy = false;
    QVariant m_newMail;
    QVariantList m_notifications;
    QString m_emailError;
};

}  // namespace nimbi::shell
