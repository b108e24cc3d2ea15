#pragma once

#include "domain/commands/ServiceFacade.h"
#include "domain/delegates/UserServiceDelegate.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

namespace nimbi::domain {

// The entry point of the requests of sign-in and sign-off: each method builds the request's
// message and gives it to the container's dispatch function, which runs the mapped
// command; the answer reaches the handlers bound to the message's selector. Each method
// returns the message it sent. A second construction throws "Singleton error".
class UserServiceFacade : public QObject, public ServiceFacade<UserServiceFacade> {
    Q_OBJECT
public:
    UserServiceFacade();

    // The service's delegate, filled by id; no operation uses it.
    QPointer<UserServiceDelegate> delegate;

    // Sends "UserService_login" with [user name, password, language, is-mobile flag].
    framework::ITarvelNotificationPtr login(const QString& username, const QString& password,
                                            const QString& language,
                                            const QVariant& context = QVariant(),
                                            bool isMobile = false,
                                            const QVariant& model = QVariant());
    // Sends "UserService_logoff" without parameters.
    framework::ITarvelNotificationPtr logoff(const QVariant& context = QVariant(),
                                             const QVariant& model = QVariant());
};

}  // namespace nimbi::domain
