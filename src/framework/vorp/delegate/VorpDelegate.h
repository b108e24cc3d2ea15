#pragma once

#include "framework/vorp/delegate/IVorpDelegate.h"

#include <QLoggingCategory>
#include <QObject>
#include <QPointer>

namespace nimbi::remoting {
class ChannelGroup;
class RemoteObject;
}  // namespace nimbi::remoting

namespace nimbi::framework {

Q_DECLARE_LOGGING_CATEGORY(lcDelegate)

// The base of the service delegates. A delegate owns the channel of one remote object
// (`service`), built from the shared service configuration at its first call, and turns
// an operation name and an argument list into a started remote call.
//
// The channel's address is hostname "/" context "/" endpoint, joined as they stand; an
// endpoint holding "amfstreaming" after its first character gives a streaming AMF channel,
// any other a plain one. Once set up, a delegate does not look at the configuration again
// until it is set up anew.
class VorpDelegate : public QObject, public IVorpDelegate {
    Q_OBJECT

public:
    explicit VorpDelegate(QSharedPointer<remoting::IResponder> responder = {},
                          QObject* parent = nullptr);
    ~VorpDelegate() override;

    remoting::PendingCallPtr doRun(const QString& operation,
                                   const QVariantList& arguments) override;
    ITarvelNotificationPtr run(const QString& operation, const QVariantList& arguments) override;

    QSharedPointer<remoting::IResponder> responder() const override { return m_responder; }
    void setResponder(QSharedPointer<remoting::IResponder> responder) override {
        m_responder = std::move(responder);
    }
    ServiceConfiguration* remotingConfiguration() const override { return m_remotingConfiguration; }
    void setRemotingConfiguration(ServiceConfiguration* configuration) override {
        m_remotingConfiguration = configuration;
    }

    bool isInitialized() const { return m_initialized; }

    // The remote object whose named operations are the remote service's operations. Not
    // owned; it must outlive the delegate's calls.
    QPointer<remoting::RemoteObject> service;
    bool poolable = false;

protected:
    // Sets the channel up from remotingConfiguration and marks the delegate set up, when
    // it could be: without a configuration or a remote object the next call tries again.
    virtual void _initialize();
    // Builds a new channel set and channel from `configuration` and gives them to service;
    // false when there is no configuration or no remote object to set up.
    bool _initializeWithConfig(const ServiceConfiguration* configuration);

    // The channel set built at the last set-up; owned by the remote object.
    QPointer<remoting::ChannelGroup> channelSet;

private:
    QSharedPointer<remoting::IResponder> m_responder;
    bool m_initialized = false;
    QPointer<ServiceConfiguration> m_remotingConfiguration;
};

}  // namespace nimbi::framework
