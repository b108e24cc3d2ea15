#pragma once

#include "framework/notification/ITarvelNotification.h"
#include "platform/remoting/IResponder.h"
#include "platform/remoting/PendingCall.h"

#include <QSharedPointer>
#include <QString>
#include <QVariantList>

namespace nimbi::framework {

class ServiceConfiguration;

// What the service delegates offer: starting a remote operation, as a pending call
// (doRun) or as a started request (run), and the responder and service configuration
// they work with.
class IVorpDelegate {
public:
    virtual ~IVorpDelegate() = default;

    virtual remoting::PendingCallPtr doRun(const QString& operation,
                                           const QVariantList& arguments) = 0;
    virtual QSharedPointer<remoting::IResponder> responder() const = 0;
    virtual ServiceConfiguration* remotingConfiguration() const = 0;
    virtual void setResponder(QSharedPointer<remoting::IResponder> responder) = 0;
    virtual void setRemotingConfiguration(ServiceConfiguration* configuration) = 0;
    virtual ITarvelNotificationPtr run(const QString& operation, const QVariantList& arguments) = 0;
};

}  // namespace nimbi::framework
