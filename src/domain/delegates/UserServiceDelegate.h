#pragma once

#include "framework/notification/TarvelNotification.h"
#include "framework/vorp/application/ServiceConfiguration.h"
#include "framework/vorp/delegate/VorpDelegate.h"

namespace nimbi::domain {

// The user service: sign-in and sign-off.
// Each method starts the remote operation on the delegate's channel and returns the
// started call's request object (a TarvelDelegateToken, whose `token` is the pending call).
class UserServiceDelegate : public framework::VorpDelegate {
    Q_OBJECT
public:
    explicit UserServiceDelegate(QSharedPointer<remoting::IResponder> responder = {},
                                 QObject* parent = nullptr);

    // The container's dispatch function; no operation uses it.
    framework::DispatchFunction dispatcher;

    // Sets the channel up now rather than at the first call.
    void initialize() { _initialize(); }

    // Answers a UserSession.
    framework::ITarvelNotificationPtr login(const QString& username, const QString& password,
                                            const QString& language, bool isMobile);
    // Answers a text that nothing reads.
    framework::ITarvelNotificationPtr logoff();
};

}  // namespace nimbi::domain
