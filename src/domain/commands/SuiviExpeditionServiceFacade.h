#pragma once

#include "domain/commands/ServiceFacade.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

namespace nimbi::domain {

class SuiviExpeditionFilter;

// The entry point of the requests of the consignee notices: each method builds the request's
// message and gives it to the container's dispatch function, which runs the mapped
// command; the answer reaches the handlers bound to the message's selector. Each method
// returns the message it sent. A second construction throws "Singleton error".
class SuiviExpeditionServiceFacade : public QObject,
                                     public ServiceFacade<SuiviExpeditionServiceFacade> {
    Q_OBJECT
public:
    SuiviExpeditionServiceFacade();

    // Sends "SuiviExpeditionService_countInfoDesti" with [filter].
    framework::ITarvelNotificationPtr countInfoDesti(SuiviExpeditionFilter* filter,
                                                     const QVariant& context = QVariant(),
                                                     const QVariant& model = QVariant());
    // Sends "SuiviExpeditionService_findInfoDesti" with [filter].
    framework::ITarvelNotificationPtr findInfoDesti(SuiviExpeditionFilter* filter,
                                                    const QVariant& context = QVariant(),
                                                    const QVariant& model = QVariant());
    // Sends "SuiviExpeditionService_findInfoDestiResult" with [filter].
    framework::ITarvelNotificationPtr findInfoDestiInfoPro(SuiviExpeditionFilter* filter,
                                                           const QVariant& context = QVariant(),
                                                           const QVariant& model = QVariant());
    // Sends "SuiviExpeditionService_findInfoDestiResult" with [filter].
    framework::ITarvelNotificationPtr findInfoDestiResult(SuiviExpeditionFilter* filter,
                                                          const QVariant& context = QVariant(),
                                                          const QVariant& model = QVariant());
    // Sends "SuiviExpeditionService_findInfoDestiSuivi" with [filter].
    framework::ITarvelNotificationPtr findInfoDestiSuivi(SuiviExpeditionFilter* filter,
                                                         const QVariant& context = QVariant(),
                                                         const QVariant& model = QVariant());
    // Sends "SuiviExpeditionService_findListInformationPro" with [filter].
    framework::ITarvelNotificationPtr findInfoPro(SuiviExpeditionFilter* filter,
                                                  const QVariant& context = QVariant(),
                                                  const QVariant& model = QVariant());
};

}  // namespace nimbi::domain
