#pragma once

#include "domain/commands/ServiceFacade.h"
#include "domain/delegates/ExpeditionServiceDelegate.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

namespace nimbi::domain {

class ExpeditionFilter;

// The entry point of the requests of the shipment searches and the info pro count: each method
// builds the request's message and gives it to the container's dispatch function, which runs the
// mapped command; the answer reaches the handlers bound to the message's selector. Each method
// returns the message it sent. A second construction throws "Singleton error".
class ExpeditionServiceFacade : public QObject, public ServiceFacade<ExpeditionServiceFacade> {
    Q_OBJECT
public:
    ExpeditionServiceFacade();

    // The service's delegate, filled by id; no operation uses it.
    QPointer<ExpeditionServiceDelegate> delegate;

    // Sends "ExpeditionService_countInfoPro" with [filter].
    framework::ITarvelNotificationPtr countInfoPro(ExpeditionFilter* filter,
                                                   const QVariant& context = QVariant(),
                                                   const QVariant& model = QVariant());
    // Sends "ExpeditionService_findAllByFilterDTOResult" with [filter].
    framework::ITarvelNotificationPtr findAllByFilterDTOResult(ExpeditionFilter* filter,
                                                               const QVariant& context = QVariant(),
                                                               const QVariant& model = QVariant());
    // Sends "ExpeditionService_findAllByFilterDTOInfoPro" with [filter].
    framework::ITarvelNotificationPtr findAllByFilterDTOInfoPro(
        ExpeditionFilter* filter, const QVariant& context = QVariant(),
        const QVariant& model = QVariant());
    // Sends "ExpeditionService_findAllByFilterDTOSuivi" with [filter].
    framework::ITarvelNotificationPtr findAllByFilterDTOSuivi(ExpeditionFilter* filter,
                                                              const QVariant& context = QVariant(),
                                                              const QVariant& model = QVariant());
    // Sends "ExpeditionService_findMesExpeditionsByFilterDTOResult" with [filter].
    framework::ITarvelNotificationPtr findMesExpeditionsByFilterDTOResult(
        ExpeditionFilter* filter, const QVariant& context = QVariant(),
        const QVariant& model = QVariant());
    // Sends "ExpeditionService_findMesExpeditionsByFilterDTOSuivi" with [filter].
    framework::ITarvelNotificationPtr findMesExpeditionsByFilterDTOSuivi(
        ExpeditionFilter* filter, const QVariant& context = QVariant(),
        const QVariant& model = QVariant());
    // Sends "ExpeditionService_findEnlevementsHorsSiteByFilterDTOResult" with [filter].
    framework::ITarvelNotificationPtr findEnlevementsHorsSiteByFilterDTOResult(
        ExpeditionFilter* filter, const QVariant& context = QVariant(),
        const QVariant& model = QVariant());
    // Sends "ExpeditionService_findEnlevementsHorsSiteByFilterDTOSuivi" with [filter].
    framework::ITarvelNotificationPtr findEnlevementsHorsSiteByFilterDTOSuivi(
        ExpeditionFilter* filter, const QVariant& context = QVariant(),
        const QVariant& model = QVariant());
};

}  // namespace nimbi::domain
