#pragma once

// The fault of a remote call whose channel failed, as the remoting client
// delivers it: the server's status in the cause's `description` ("HTTP: Status
// 502"), the address called in its `details`, the connection code in `code`.

#include "platform/remoting/Fault.h"

namespace nimbi::test {

inline remoting::Fault channelFault(
    const QString& description, const QString& details,
    const QString& code = QStringLiteral("NetConnection.Call.Failed")) {
    remoting::TransportStatus cause{code, description, details, QStringLiteral("error")};
    remoting::ChannelFaultEvent channel;
    channel.faultCode = QStringLiteral("Channel.Call.Failed");
    channel.rootCause = QVariant::fromValue(cause);
    remoting::Fault fault;
    fault.faultCode = QStringLiteral("Channel.Call.Failed");
    fault.rootCause = QVariant::fromValue(channel);
    return fault;
}

}  // namespace nimbi::test
