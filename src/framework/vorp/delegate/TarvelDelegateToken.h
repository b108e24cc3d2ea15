#pragma once

#include "framework/notification/TarvelNotification.h"
#include "platform/remoting/PendingCall.h"

namespace nimbi::framework {

class IVorpDelegate;

// The request of one remote call: its name is the operation name and its parameters the
// argument list. `send` starts the call through the delegate and keeps its pending call;
// the token is then one of the call's responders. A token never waits in a queue.
class TarvelDelegateToken : public TarvelNotification {
public:
    TarvelDelegateToken(IVorpDelegate* delegate, const QString& operation,
                        const QVariantList& arguments,
                        const QVariant& filteringContext = QVariant(), qint32 maxRetries = 0);

    IVorpDelegate* delegate = nullptr;

    // The pending call; null until send, and when the delegate started none. The token
    // refers to it without keeping it: the call keeps the token alive until it completes,
    // and the channel (then whoever the command hands it to) keeps the call.
    remoting::PendingCallPtr token() const { return m_token.toStrongRef(); }

    // Starts the call (the values are ignored) and returns the token. A token not owned
    // by a shared pointer starts nothing: the call could not keep it alive.
    TarvelDelegateToken& send(const QVariantList& values = {}) override;

private:
    QWeakPointer<remoting::PendingCall> m_token;
};

}  // namespace nimbi::framework
