/*
 * Builds the Fault for a call that fails without a usable server answer. A transport failure nests
 * three levels: the Fault's root cause is a ChannelFaultEvent, whose own root cause is a
 * TransportStatus with the code and address. A call that could not be sent gets a flat Fault
 * without a root cause.
 */
#include "platform/remoting/ChannelFaults.h"

namespace nimbi::remoting {

TransportStatus ChannelFaultEvent::cause() const {
    // A root cause of another type, or none, gives a default-constructed status.
    return rootCause.value<TransportStatus>();
}

namespace detail {

Fault transportFault(Phase phase, const QString& statusCode, const QString& description,
                     const QString& url) {
    TransportStatus info;
    info.code = statusCode;
    info.description = description;
    info.details = url;
    info.level = QStringLiteral("error");

    ChannelFaultEvent channel;
    channel.faultCode = phase == Phase::Connect ? CONNECT_FAILED : CALL_FAILED;
    channel.faultString = QStringLiteral("error");
    // Code C, description "HTTP: Status 502" and address U give "C: HTTP: Status 502: url: 'U'";
    // an empty description leaves "C: : url: 'U'".
    channel.faultDetail = statusCode + QStringLiteral(": ") + description +
                          QStringLiteral(": url: '") + url + QLatin1Char('\'');
    channel.rootCause = QVariant::fromValue(info);

    Fault fault;
    if (phase == Phase::Connect) {
        fault.faultCode = QStringLiteral("Client.Error.MessageSend");
        fault.faultString = QStringLiteral("Send failed");
        fault.faultDetail = CONNECT_FAILED + QStringLiteral(" error ") + channel.faultDetail;
    } else {
        fault.faultCode = CALL_FAILED;
        fault.faultString = QStringLiteral("error");
        fault.faultDetail = channel.faultDetail;
    }
    fault.rootCause = QVariant::fromValue(channel);
    return fault;
}

Fault sendFault(const QString& detail) {
    Fault fault;
    fault.faultCode = QStringLiteral("Client.Error.MessageSend");
    fault.faultString = QStringLiteral("Send failed");
    fault.faultDetail = detail;
    return fault;
}

}  // namespace detail
}  // namespace nimbi::remoting
