#pragma once

// Internal to the remoting client: the protocol's messages and the packet
// envelope, on top of the AMF codec.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <stdexcept>

#include "platform/amf/Options.h"
#include "platform/remoting/ProtocolAliases.h"
#include "platform/remoting/RemotingMessage.h"

namespace nimbi::remoting::detail {

// Raised for any answer that is not a well-formed packet; the text names the
// defect, never the content.
class BadPacket : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A header the server asked to be sent with every later packet of a channel.
struct PersistentHeader {
    QString name;
    bool mustUnderstand = false;
    QVariant data;
};

struct OutgoingMessage {
    // A request's response URI "/N", or an answer's target "/N/onResult" or
    // "/N/onStatus".
    QString uri;
    QByteArray value;  // one encoded AMF0 value
};

struct IncomingHeader {
    QString name;
    bool mustUnderstand = false;
    QVariant value;
};

struct IncomingMessage {
    QString targetUri;
    QString responseUri;
    QVariant value;
};

struct IncomingPacket {
    QList<IncomingHeader> headers;
    QList<IncomingMessage> messages;
};

// The fields of an acknowledgement or error message, as far as the client
// reads them.
struct Answer {
    QVariant body;
    QString correlationId;
    QString clientId;
    QString dsId;
    bool isError = false;
    QString faultCode;
    QString faultString;
    QString faultDetail;
    QVariant rootCause;
    QVariant extendedData;
    QVariant message;  // the decoded message object itself
    // False for a plain value from an older gateway, which carries no
    // correlation id.
    bool isMessage = false;
};

QString newMessageId();

// One remote call as an AMF0 value (strict array holding the AMF3 message).
// Throws std::exception when the arguments cannot be encoded.
QByteArray encodeRemotingCall(const ProtocolAliases& aliases, const RemotingMessage& message,
                              const QString& endpointId, const QString& dsId,
                              const amf::Options& options);

// The connect ping as an AMF0 value.
QByteArray encodePing(const ProtocolAliases& aliases, const QString& messageId,
                      const QString& dsId);

QByteArray encodePacket(const QList<PersistentHeader>& headers,
                        const QList<OutgoingMessage>& messages);

// Throws BadPacket.
IncomingPacket decodePacket(const QByteArray& bytes, const amf::Options& options = {});

// One value as AMF0: the switch marker 0x11 and the AMF3 encoding of `value`
// (what an answer message carries). Throws std::exception.
QByteArray encodeAmf3Value(const QVariant& value, const amf::Options& options = {});

// An answer packet: headers and messages whose values are already encoded.
QByteArray encodeAnswerPacket(const QList<PersistentHeader>& headers,
                              const QList<OutgoingMessage>& messages);

// Reads an answer message value: an AMF3 acknowledgement or error message, or
// a plain AMF0 value from an older gateway. Throws BadPacket.
Answer readAnswer(const QVariant& value, bool isStatus);

// Reads RequestPersistentHeader's {name, mustUnderstand, data}. Throws BadPacket.
PersistentHeader readPersistentHeader(const QVariant& value);

}  // namespace nimbi::remoting::detail
