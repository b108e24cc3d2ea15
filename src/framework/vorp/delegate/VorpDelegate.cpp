/*
 * Turns an operation name and its arguments into a remote call on `service`. The first call builds
 * a channel from the configuration and gives it to the remote object; once that has worked, later
 * calls skip it. run wraps the call in a token whose send comes back to doRun, so the delegate's
 * own responder is added first and the token after it.
 */
#include "framework/vorp/delegate/VorpDelegate.h"

#include "framework/vorp/application/ServiceConfiguration.h"
#include "framework/vorp/delegate/TarvelDelegateToken.h"
#include "platform/remoting/AMFChannel.h"
#include "platform/remoting/ChannelGroup.h"
#include "platform/remoting/Operation.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/remoting/StreamingAMFChannel.h"

namespace nimbi::framework {

Q_LOGGING_CATEGORY(lcDelegate, "nimbi.framework.delegate")

VorpDelegate::VorpDelegate(QSharedPointer<remoting::IResponder> responder, QObject* parent)
    : QObject(parent), m_responder(std::move(responder)) {}

VorpDelegate::~VorpDelegate() = default;

void VorpDelegate::_initialize() {
    // A failed set-up is not one: marked set up, the delegate would never look at a
    // configuration or a remote object given afterwards.
    m_initialized = _initializeWithConfig(m_remotingConfiguration);
}

bool VorpDelegate::_initializeWithConfig(const ServiceConfiguration* configuration) {
    if (!configuration) {
        qCWarning(lcDelegate) << "A service delegate has no service configuration; its calls "
                                 "will fail for want of a channel";
        return false;
    }
    if (!service) {
        qCWarning(lcDelegate) << "A service delegate has no remote object";
        return false;
    }
    auto* set = new remoting::ChannelGroup;
    // Host "h", context "app" and endpoint "messagebroker/amf" give "h/app/messagebroker/amf"; the
    // slashes are added even around an empty part.
    const QString url = configuration->hostname() + QLatin1Char('/') + configuration->context() +
                        QLatin1Char('/') + configuration->endpoint();
    remoting::Channel* channel = nullptr;
    // For "messagebroker/amfstreaming" indexOf gives 14 and the streaming channel is chosen; for
    // "messagebroker/amf" it gives -1.
    if (configuration->endpoint().indexOf(QLatin1String("amfstreaming")) > 0)
        channel = new remoting::StreamingAMFChannel(configuration->channelId(), url);
    else
        channel = new remoting::AMFChannel(configuration->channelId(), url);
    channel->setPollingEnabled(configuration->pollingEnabled());
    set->addChannel(channel);
    service->setChannelGroup(set);
    channelSet = set;
    return true;
}

remoting::PendingCallPtr VorpDelegate::doRun(const QString& operation,
                                             const QVariantList& arguments) {
    if (!m_initialized) _initialize();
    // Needed although _initialize checks it too: a failed set-up does not stop the call, and is
    // tried again at the next one.
    if (!service) {
        qCWarning(lcDelegate).noquote() << "No remote object to call" << operation << "on";
        return {};
    }
    remoting::Operation* op = service->operation(operation);
    if (!op) return {};
    op->setArguments(arguments);
    remoting::PendingCallPtr pending = op->send();
    if (pending && m_responder) pending->addResponder(m_responder);
    return pending;
}

ITarvelNotificationPtr VorpDelegate::run(const QString& operation, const QVariantList& arguments) {
    if (!m_initialized) _initialize();
    // The token needs a shared owner, or its send would start nothing. It is returned even when
    // doRun gives no call; its token() is then null.
    auto token = QSharedPointer<TarvelDelegateToken>::create(this, operation, arguments);
    token->send();
    return token;
}

}  // namespace nimbi::framework
