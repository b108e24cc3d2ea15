/*
 * Turns a named operation and its arguments into a queued call. Operation::send remembers the
 * arguments and forwards to RemoteObject::call, which builds the message, wraps it in a token,
 * encodes it and enqueues both on the group's current channel. When there is no channel or
 * encoding throws, the caller still receives a token, and its fault is posted to the event loop.
 */
#include "platform/remoting/RemoteObject.h"

#include <QCoreApplication>
#include <QTimer>
#include <exception>

#include "platform/remoting/ChannelFaults.h"
#include "platform/remoting/ChannelGroup.h"
#include "platform/remoting/HttpTransport.h"
#include "platform/remoting/MessageCodec.h"
#include "platform/remoting/Operation.h"
#include "platform/remoting/RemotingLog.h"

namespace nimbi::remoting {

namespace {
void faultLater(const PendingCallPtr& token, const Fault& fault) {
    if (!QCoreApplication::instance()) return;
    // The zero timer fires on a later pass of the event loop, so the caller can add responders to
    // the returned token first. The lambda's copy of the token keeps it alive until then.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [token, fault] { token->applyFault(fault); });
}
}  // namespace

Operation::Operation(RemoteObject* service, const QString& name)
    : QObject(service), service_(service), name_(name) {}

PendingCallPtr Operation::send() {
    return send(arguments_);
}

PendingCallPtr Operation::send(const QVariantList& arguments) {
    // Stored so that a later send() without arguments repeats this list.
    arguments_ = arguments;
    // The QPointer turns null once the service is destroyed; the caller then gets a null token.
    if (!service_) return {};
    return service_->call(name_, arguments_);
}

RemoteObject::RemoteObject(const QString& destination, QObject* parent)
    : QObject(parent), destination_(destination) {}

RemoteObject::~RemoteObject() = default;

void RemoteObject::setDestination(const QString& destination) {
    if (destination_ == destination) return;
    destination_ = destination;
    emit destinationChanged();
}

void RemoteObject::setClientId(const QString& clientId) {
    if (clientId_ == clientId) return;
    clientId_ = clientId;
    emit clientIdChanged();
}

void RemoteObject::setChannelGroup(ChannelGroup* group) {
    if (m_channelGroup == group) return;
    // Only a group that is still this object's child is deleted; one that was given another parent
    // is left alone.
    if (m_channelGroup && m_channelGroup->parent() == this) m_channelGroup->deleteLater();
    m_channelGroup = group;
    if (group) group->setParent(this);
}

Operation* RemoteObject::operation(const QString& name) {
    // operator[] inserts a null pointer for a new name, and the reference lets the assignment
    // below fill that slot in the hash.
    Operation*& op = operations_[name];
    if (!op) op = new Operation(this, name);
    return op;
}

PendingCallPtr RemoteObject::call(const QString& name, const QVariantList& arguments) {
    RemotingMessage message;
    message.messageId = detail::newMessageId();
    message.destination = destination_;
    message.operation = name;
    message.clientId = clientId_;
    message.body = arguments;
    auto token = PendingCallPtr::create(message);

    Channel* channel = m_channelGroup ? m_channelGroup->currentChannel() : nullptr;
    if (!channel) {
        qCWarning(lcRemoting).noquote() << destination_ << name << "has no channel";
        faultLater(token, detail::sendFault(QStringLiteral("No channel is set for destination '") +
                                            destination_ + QLatin1Char('\'')));
        return token;
    }
    QByteArray encoded;
    try {
        const HttpTransport& transport = HttpTransport::instance();
        // Encodes the same message the token was made from, so the token and the bytes share one
        // messageId.
        encoded = detail::encodeRemotingCall(transport.aliases(), message, channel->id(),
                                             transport.clientId(), transport.codecOptions());
    } catch (const std::exception& e) {
        qCWarning(lcRemoting).noquote()
            << destination_ << name << "arguments cannot be encoded:" << e.what();
        faultLater(token,
                   detail::sendFault(QStringLiteral("The call's arguments cannot be encoded")));
        return token;
    }
    qCDebug(lcRemoting).noquote() << destination_ << name << "queued";
    channel->enqueue(token, encoded, this);
    return token;
}

}  // namespace nimbi::remoting
