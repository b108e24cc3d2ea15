// Stands in for the remoting client's message codec in builds that do not have it yet:
// every call it would encode fails, which faults the call later as an encoding failure.
// The tests that link it complete their pending calls themselves.

#include "platform/remoting/MessageCodec.h"

#include <QUuid>

namespace nimbi::remoting::detail {

QString newMessageId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QByteArray encodeRemotingCall(const ProtocolAliases&, const RemotingMessage&, const QString&,
                              const QString&) {
    throw std::runtime_error("no message codec in this build");
}

QByteArray encodePing(const ProtocolAliases&, const QString&, const QString&) {
    throw std::runtime_error("no message codec in this build");
}

QByteArray encodePacket(const QList<PersistentHeader>&, const QList<OutgoingMessage>&) {
    throw std::runtime_error("no message codec in this build");
}

IncomingPacket decodePacket(const QByteArray&) {
    throw BadPacket("no message codec in this build");
}

Answer readAnswer(const QVariant&, bool) {
    throw BadPacket("no message codec in this build");
}

PersistentHeader readPersistentHeader(const QVariant&) {
    throw BadPacket("no message codec in this build");
}

}  // namespace nimbi::remoting::detail
