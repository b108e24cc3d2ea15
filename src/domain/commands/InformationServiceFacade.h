#pragma once

#include "domain/commands/ServiceFacade.h"
#include "domain/delegates/InformationServiceDelegate.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

namespace nimbi::domain {

class InformationFilter;

// The entry point of the requests of the network information: each method builds the request's
// message and gives it to the container's dispatch function, which runs the mapped
// command; the answer reaches the handlers bound to the message's selector. Each method
// returns the message it sent. A second construction throws "Singleton error".
class InformationServiceFacade : public QObject, public ServiceFacade<InformationServiceFacade> {
    Q_OBJECT
public:
    InformationServiceFacade();

    // The service's delegate, filled by id; no operation uses it.
    QPointer<InformationServiceDelegate> delegate;

    // Sends "InformationService_findListInformationTransport" with [filter].
    framework::ITarvelNotificationPtr findListInformationTransportMessage(
        InformationFilter* filter, const QVariant& context = QVariant(),
        const QVariant& model = QVariant());
};

}  // namespace nimbi::domain
