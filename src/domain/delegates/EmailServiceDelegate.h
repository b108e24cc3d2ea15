#pragma once

#include "framework/notification/TarvelNotification.h"
#include "framework/vorp/application/ServiceConfiguration.h"
#include "framework/vorp/delegate/VorpDelegate.h"

namespace nimbi::domain {

// The alert e-mail service.
// Each method starts the remote operation on the delegate's channel and returns the
// started call's request object (a TarvelDelegateToken, whose `token` is the pending call).
class EmailServiceDelegate : public framework::VorpDelegate {
    Q_OBJECT
public:
    explicit EmailServiceDelegate(QSharedPointer<remoting::IResponder> responder = {},
                                  QObject* parent = nullptr);

    // The container's dispatch function; no operation uses it.
    framework::DispatchFunction dispatcher;

    // Sets the channel up now rather than at the first call.
    void initialize() { _initialize(); }

    // The id travels as a 32-bit integer; answers an Email.
    framework::ITarvelNotificationPtr findByIdEnvoiAlerte(qint32 noticeId);
};

}  // namespace nimbi::domain
