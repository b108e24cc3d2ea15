#pragma once

#include "framework/notification/TarvelNotification.h"
#include "framework/vorp/application/ServiceConfiguration.h"
#include "framework/vorp/delegate/VorpDelegate.h"

namespace nimbi::domain {
class InformationFilter;
}

namespace nimbi::domain {

// The network information service.
// Each method starts the remote operation on the delegate's channel and returns the
// started call's request object (a TarvelDelegateToken, whose `token` is the pending call).
class InformationServiceDelegate : public framework::VorpDelegate {
    Q_OBJECT
public:
    explicit InformationServiceDelegate(QSharedPointer<remoting::IResponder> responder = {},
                                        QObject* parent = nullptr);

    // The container's dispatch function; no operation uses it.
    framework::DispatchFunction dispatcher;

    // Sets the channel up now rather than at the first call.
    void initialize() { _initialize(); }

    // Answers a list of InformationReseau.
    framework::ITarvelNotificationPtr findListInformationTransport(InformationFilter* filter);
};

}  // namespace nimbi::domain
