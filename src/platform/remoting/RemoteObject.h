#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include "platform/remoting/ChannelGroup.h"
#include "platform/remoting/PendingCall.h"

namespace nimbi::remoting {

class ChannelGroup;
class Operation;

// The client side of one remote service: its destination, the channel group its
// calls travel on and the client id an acknowledgement gave it. Asking for an
// operation of any name always gives one.
class RemoteObject final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged)
    Q_PROPERTY(QString clientId READ clientId NOTIFY clientIdChanged)
public:
    explicit RemoteObject(const QString& destination = {}, QObject* parent = nullptr);
    ~RemoteObject() override;

    const QString& destination() const { return destination_; }
    void setDestination(const QString& destination);

    const QString& clientId() const { return clientId_; }
    void setClientId(const QString& clientId);

    ChannelGroup* channelGroup() const { return m_channelGroup; }
    // Takes ownership. A set replaced here is released once control returns
    // to the event loop; the calls still on its channels then fail.
    void setChannelGroup(ChannelGroup* group);

    // Owned by the remote object; the same name gives the same operation.
    Operation* operation(const QString& name);

    // Starts `name` with `arguments`. The arguments are encoded at once, so a
    // later change of a filter object does not change what travels. Never
    // completes the call before returning.
    PendingCallPtr call(const QString& name, const QVariantList& arguments);

signals:
    void destinationChanged();
    void clientIdChanged();

private:
    QString destination_;
    QString clientId_;
    QPointer<ChannelGroup> m_channelGroup;
    QHash<QString, Operation*> operations_;
};

}  // namespace nimbi::remoting
