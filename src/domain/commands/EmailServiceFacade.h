#pragma once

#include "domain/commands/ServiceFacade.h"
#include "domain/delegates/EmailServiceDelegate.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

namespace nimbi::domain {

// The entry point of the requests of the alert e-mails: each method builds the request's
// message and gives it to the container's dispatch function, which runs the mapped
// command; the answer reaches the handlers bound to the message's selector. Each method
// returns the message it sent. A second construction throws "Singleton error".
class EmailServiceFacade : public QObject, public ServiceFacade<EmailServiceFacade> {
    Q_OBJECT
public:
    EmailServiceFacade();

    // The service's delegate, filled by id; no operation uses it.
    QPointer<EmailServiceDelegate> delegate;

    // Sends "EmailService_findByIdEnvoiAlerte" with [notice id]; the id goes unchanged into the
    // message.
    framework::ITarvelNotificationPtr findById(double noticeId,
                                               const QVariant& context = QVariant(),
                                               bool flag = false,
                                               const QVariant& model = QVariant());
};

}  // namespace nimbi::domain
