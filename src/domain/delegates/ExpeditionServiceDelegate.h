#pragma once

#include "framework/notification/TarvelNotification.h"
#include "framework/vorp/application/ServiceConfiguration.h"
#include "framework/vorp/delegate/VorpDelegate.h"

namespace nimbi::domain {
class ExpeditionFilter;
}

namespace nimbi::domain {

// The shipment service: the three shipment searches and the info pro count.
// Each method starts the remote operation on the delegate's channel and returns the
// started call's request object (a TarvelDelegateToken, whose `token` is the pending call).
class ExpeditionServiceDelegate : public framework::VorpDelegate {
    Q_OBJECT
public:
    explicit ExpeditionServiceDelegate(QSharedPointer<remoting::IResponder> responder = {},
                                       QObject* parent = nullptr);

    // The container's dispatch function; no operation uses it.
    framework::DispatchFunction dispatcher;

    // Sets the channel up now rather than at the first call.
    void initialize() { _initialize(); }

    // Answers a count.
    framework::ITarvelNotificationPtr counInfoPro(ExpeditionFilter* filter);
    // Answers a PagedResultDTO of Expedition records.
    framework::ITarvelNotificationPtr findAllByFilterDTO(ExpeditionFilter* filter);
    // Answers a PagedResultDTO of Expedition records.
    framework::ITarvelNotificationPtr findMesExpeditionsByFilterDTO(ExpeditionFilter* filter);
    // Sends "findMesEnlevementsHorsSiteByFilterDTO"; answers a PagedResultDTO.
    framework::ITarvelNotificationPtr findEnlevementsHorsSiteByFilterDTO(ExpeditionFilter* filter);
};

}  // namespace nimbi::domain
