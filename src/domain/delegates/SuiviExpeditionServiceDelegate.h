#pragma once

#include "framework/notification/TarvelNotification.h"
#include "framework/vorp/application/ServiceConfiguration.h"
#include "framework/vorp/delegate/VorpDelegate.h"

namespace nimbi::domain {
class SuiviExpeditionFilter;
}

namespace nimbi::domain {

// The shipment-tracking service: the notices sent to consignees.
// Each method starts the remote operation on the delegate's channel and returns the
// started call's request object (a TarvelDelegateToken, whose `token` is the pending call).
class SuiviExpeditionServiceDelegate : public framework::VorpDelegate {
    Q_OBJECT
public:
    explicit SuiviExpeditionServiceDelegate(QSharedPointer<remoting::IResponder> responder = {},
                                            QObject* parent = nullptr);

    // The container's dispatch function; no operation uses it.
    framework::DispatchFunction dispatcher;

    // Sets the channel up now rather than at the first call.
    void initialize() { _initialize(); }

    // Answers a count.
    framework::ITarvelNotificationPtr countInfoDesti(SuiviExpeditionFilter* filter);
    // Sends "findListInformationDestinataire"; answers a list of InformationDestinataire.
    framework::ITarvelNotificationPtr findInfoDesti(SuiviExpeditionFilter* filter);
    // Sends "findListInformationPro"; answers a list.
    framework::ITarvelNotificationPtr findInfoPro(SuiviExpeditionFilter* filter);
};

}  // namespace nimbi::domain
