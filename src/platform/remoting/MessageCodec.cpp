/*
 * Translates between the AMF packet envelope and the message structures the channel works with.
 * Outgoing calls and pings are first encoded to value bytes, which the packet writer then frames
 * with headers, addresses and lengths. Incoming bytes pass through a bounds-checked reader that
 * yields headers and messages, and each message value is then interpreted as a result or an error.
 * Encoding problems surface as EncodeError, unreadable packets as BadPacket. No state is kept
 * between calls, so ids, aliases and options come in as arguments.
 */
#include "platform/remoting/MessageCodec.h"

#include <QUuid>
#include <QtEndian>

#include "platform/amf/Errors.h"
#include "platform/amf/Reader0.h"
#include "platform/amf/Value.h"
#include "platform/amf/Writer0.h"
#include "platform/amf/Writer3.h"

namespace nimbi::remoting::detail {

namespace {

// A length field with this value means the sender did not state the size; the value then ends
// where its reader stops.
constexpr quint32 UNKNOWN_LENGTH = 0xFFFFFFFFu;

// Writes the high byte first, whatever the host's byte order: 0x0102 becomes 01 02.
void putU16(QByteArray& out, quint16 v) {
    out.append(char(v >> 8));
    out.append(char(v & 0xFF));
}

void putU32(QByteArray& out, quint32 v) {
    putU16(out, quint16(v >> 16));
    putU16(out, quint16(v & 0xFFFF));
}

// The length prefix counts UTF-8 bytes, not characters, so "é" is written as 00 02 C3 A9. Text
// over 65535 bytes throws before anything is appended, as its size would not fit the prefix.
void putUtf8(QByteArray& out, const QString& s) {
    const QByteArray bytes = s.toUtf8();
    if (bytes.size() > 0xFFFF) throw amf::EncodeError(QStringLiteral("name too long"));
    putU16(out, quint16(bytes.size()));
    out.append(bytes);
}

// A header value in AMF0; values that AMF0 has no type for go behind the
// switch to AMF3.
QByteArray amf0(const QVariant& value) {
    QByteArray out;
    amf::Writer0 writer(out);
    writer.write(value);
    return out;
}

// Frames requests and answers alike; they differ only in which address slot of a message is
// filled. With no headers and no messages the result is 00 03 00 00 00 00: version, header count,
// message count.
QByteArray packet(const QList<PersistentHeader>& headers, const QList<OutgoingMessage>& messages,
                  bool isAnswer) {
    QByteArray out;
    putU16(out, 3);
    putU16(out, quint16(headers.size()));
    for (const PersistentHeader& h : headers) {
        putUtf8(out, h.name);
        out.append(char(h.mustUnderstand ? 1 : 0));
        // The value is encoded on its own first because its byte length has to precede it.
        const QByteArray value = amf0(h.data);
        putU32(out, quint32(value.size()));
        out.append(value);
    }
    putU16(out, quint16(messages.size()));
    for (const OutgoingMessage& m : messages) {
        // The target address comes first, the response address second. A request carries its
        // address as the response one, so that the answer can name it; an answer carries it as the
        // target. The unused slot holds the text "null".
        putUtf8(out, isAnswer ? m.uri : QStringLiteral("null"));
        putUtf8(out, isAnswer ? QStringLiteral("null") : m.uri);
        putU32(out, quint32(m.value.size()));
        out.append(m.value);
    }
    return out;
}

// Bounds-checked reading of the envelope; values go to a fresh AMF0 reader
// each, so every header and message starts with empty reference tables.
class Envelope {
public:
    // Both arguments are held by reference and must outlive the envelope.
    Envelope(const QByteArray& bytes, const amf::Options& options)
        : bytes_(bytes), options_(options) {}

    quint8 u8() {
        need(1);
        return quint8(bytes_[pos_++]);
    }
    quint16 u16() {
        need(2);
        const quint16 v = qFromBigEndian<quint16>(bytes_.constData() + pos_);
        pos_ += 2;
        return v;
    }
    quint32 u32() {
        need(4);
        const quint32 v = qFromBigEndian<quint32>(bytes_.constData() + pos_);
        pos_ += 4;
        return v;
    }
    // The prefix is a byte count, so the position moves by n even when the decoded string has
    // fewer characters.
    QString utf8() {
        const quint16 n = u16();
        need(n);
        const QString s = QString::fromUtf8(bytes_.constData() + pos_, n);
        pos_ += n;
        return s;
    }
    QVariant value() {
        const quint32 length = u32();
        if (length != UNKNOWN_LENGTH) {
            // The stated length is checked before the reader is given its view, which ends at that
            // length; a value therefore cannot read into the next field.
            need(qsizetype(length));
            amf::Reader0 reader(QByteArrayView(bytes_.constData() + pos_, qsizetype(length)),
                                options_);
            const QVariant v = reader.read();
            // Advances by the stated length, not by what the reader consumed, so the next field is
            // found even if the value used fewer bytes.
            pos_ += qsizetype(length);
            return v;
        }
        amf::Reader0 reader(QByteArrayView(bytes_.constData() + pos_, bytes_.size() - pos_),
                            options_);
        const QVariant v = reader.read();
        // Without a stated length the reader saw the whole rest of the packet, and its own
        // position tells where the next field begins.
        pos_ += reader.position();
        return v;
    }
    bool atEnd() const { return pos_ >= bytes_.size(); }

private:
    void need(qsizetype n) const {
        // Compares with the bytes left instead of adding n to the position, so a huge length
        // cannot overflow the sum. Asking for exactly the remaining bytes is allowed.
        if (n > bytes_.size() - pos_) throw BadPacket("packet truncated");
    }
    const QByteArray& bytes_;
    const amf::Options& options_;
    qsizetype pos_ = 0;
};

QVariant member(const amf::ObjectPtr& object, const char* name) {
    return object->value(QLatin1String(name));
}

QString text(const QVariant& v) {
    return amf::isMissing(v) ? QString() : v.toString();
}

// Lets callers look up members the same way whether the value was decoded as a map or as an
// object. Anything else gives an empty map, so lookups yield invalid values instead of failing.
QVariantMap asMap(const QVariant& v) {
    if (v.metaType().id() == QMetaType::QVariantMap) return v.toMap();
    QVariantMap map;
    if (const amf::ObjectPtr object = amf::toObject(v))
        for (qsizetype i = 0; i < object->memberCount(); ++i)
            map.insert(object->nameAt(i), object->valueAt(i));
    return map;
}

}  // namespace

QString newMessageId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QByteArray encodeRemotingCall(const ProtocolAliases& aliases, const RemotingMessage& message,
                              const QString& endpointId, const QString& dsId,
                              const amf::Options& options) {
    auto object = amf::ObjectPtr::create(aliases.remotingMessage);
    QVariantMap headers;
    headers.insert(QStringLiteral("DSEndpoint"), endpointId);
    // The id is left out until the server has assigned one; the ping sends "nil" in that case
    // instead.
    if (!dsId.isEmpty()) headers.insert(QStringLiteral("DSId"), dsId);
    object->insert(QStringLiteral("body"), message.body);
    object->insert(QStringLiteral("clientId"),
                   message.clientId.isEmpty() ? amf::null() : QVariant(message.clientId));
    object->insert(QStringLiteral("destination"), message.destination);
    object->insert(QStringLiteral("headers"), headers);
    object->insert(QStringLiteral("messageId"), message.messageId);
    object->insert(QStringLiteral("operation"), message.operation);
    object->insert(QStringLiteral("source"), amf::null());
    object->insert(QStringLiteral("timestamp"), 0);
    object->insert(QStringLiteral("timeToLive"), 0);

    // A strict array of one element, the AMF3 message.
    QByteArray out;
    // The bytes in front of the AMF3 data are 0A, the count 00 00 00 01, and 11, the marker that
    // switches an AMF0 reader to AMF3.
    out.append(char(0x0A));
    putU32(out, 1);
    out.append(char(0x11));
    out.append(amf::Writer3::encode(QVariant::fromValue(object), options));
    return out;
}

QByteArray encodePing(const ProtocolAliases& aliases, const QString& messageId,
                      const QString& dsId) {
    auto object = amf::ObjectPtr::create(aliases.commandMessage);
    QVariantMap headers;
    headers.insert(QStringLiteral("DSMessagingVersion"), 1.0);
    // The ping carries this header even before the server has given an id, with "nil" in its
    // place.
    headers.insert(QStringLiteral("DSId"), dsId.isEmpty() ? QStringLiteral("nil") : dsId);
    object->insert(QStringLiteral("operation"), 5);
    object->insert(QStringLiteral("body"), QVariantMap());
    object->insert(QStringLiteral("clientId"), amf::null());
    object->insert(QStringLiteral("correlationId"), QString(QLatin1String("")));
    object->insert(QStringLiteral("destination"), QString(QLatin1String("")));
    object->insert(QStringLiteral("headers"), headers);
    object->insert(QStringLiteral("messageId"), messageId);
    object->insert(QStringLiteral("timestamp"), 0);
    object->insert(QStringLiteral("timeToLive"), 0);

    QByteArray out;
    out.append(char(0x0A));
    putU32(out, 1);
    out.append(char(0x11));
    out.append(amf::Writer3::encode(QVariant::fromValue(object)));
    return out;
}

QByteArray encodePacket(const QList<PersistentHeader>& headers,
                        const QList<OutgoingMessage>& messages) {
    return packet(headers, messages, false);
}

QByteArray encodeAnswerPacket(const QList<PersistentHeader>& headers,
                              const QList<OutgoingMessage>& messages) {
    return packet(headers, messages, true);
}

// Unlike the call and ping encoders, puts no array around the value: just the switch marker and
// the AMF3 data.
QByteArray encodeAmf3Value(const QVariant& value, const amf::Options& options) {
    QByteArray out;
    out.append(char(0x11));
    out.append(amf::Writer3::encode(value, options));
    return out;
}

// Gives a complete packet or throws; a packet that breaks off in its last message yields none of
// the earlier ones.
IncomingPacket decodePacket(const QByteArray& bytes, const amf::Options& options) {
    IncomingPacket packet;
    Envelope in(bytes, options);
    try {
        const quint16 version = in.u16();
        if (version != 0 && version != 3) throw BadPacket("unsupported packet version");
        const quint16 headerCount = in.u16();
        for (quint16 i = 0; i < headerCount; ++i) {
            IncomingHeader header;
            header.name = in.utf8();
            header.mustUnderstand = in.u8() != 0;
            header.value = in.value();
            packet.headers.append(header);
        }
        const quint16 messageCount = in.u16();
        for (quint16 i = 0; i < messageCount; ++i) {
            IncomingMessage message;
            message.targetUri = in.utf8();
            message.responseUri = in.utf8();
            message.value = in.value();
            packet.messages.append(message);
        }
        // As the codec's own packet reader: what follows the last message is
        // no part of a packet the server meant to send.
        if (!in.atEnd()) throw BadPacket("bytes after the last message");
    } catch (const amf::DecodeError& e) {
        // Turns the codec's error into BadPacket, so a caller has one exception type for envelope
        // and value errors. The text names the kind of error, not the content.
        throw BadPacket(std::string("undecodable value: ") + amf::DecodeError::kindName(e.kind()));
    }
    return packet;
}

// The caller decides through isStatus whether the value is an error; the value's content never
// changes that. What the content decides is the shape: an object with a correlationId or messageId
// member is a message, whatever its class name.
Answer readAnswer(const QVariant& value, bool isStatus) {
    Answer answer;
    const amf::ObjectPtr object = amf::toObject(value);
    const bool isMessage = object && (object->contains(QStringLiteral("correlationId")) ||
                                      object->contains(QStringLiteral("messageId")));
    answer.isError = isStatus;
    if (!isMessage) {
        // An older gateway: the value itself, or a status object on error.
        if (!isStatus) {
            answer.body = value;
            return answer;
        }
        // A status names its fields code, description and details, which become the fault's code,
        // string and detail. The whole value is kept as the root cause, so members not copied here
        // are still reachable.
        const QVariantMap status = asMap(value);
        answer.faultCode = text(status.value(QStringLiteral("code")));
        answer.faultString = text(status.value(QStringLiteral("description")));
        answer.faultDetail = text(status.value(QStringLiteral("details")));
        answer.rootCause = value;
        return answer;
    }
    answer.isMessage = true;
    answer.message = value;
    answer.body = member(object, "body");
    answer.correlationId = text(member(object, "correlationId"));
    answer.clientId = text(member(object, "clientId"));
    // Headers may arrive as a map or an object; without a DSId among them the id stays empty.
    answer.dsId = text(asMap(member(object, "headers")).value(QStringLiteral("DSId")));
    // The fault members are read for errors alone; a result that happens to have them still counts
    // as a result.
    if (isStatus) {
        answer.faultCode = text(member(object, "faultCode"));
        answer.faultString = text(member(object, "faultString"));
        answer.faultDetail = text(member(object, "faultDetail"));
        answer.rootCause = member(object, "rootCause");
        answer.extendedData = member(object, "extendedData");
    }
    return answer;
}

// Takes a header the server wants repeated. The name is required, while a missing mustUnderstand
// reads as false.
PersistentHeader readPersistentHeader(const QVariant& value) {
    const QVariantMap map = asMap(value);
    PersistentHeader header;
    header.name = text(map.value(QStringLiteral("name")));
    if (header.name.isEmpty()) throw BadPacket("persistent header without name");
    header.mustUnderstand = map.value(QStringLiteral("mustUnderstand")).toBool();
    header.data = map.value(QStringLiteral("data"));
    try {
        // A trial encoding whose bytes are dropped. The header would go into every later packet,
        // so a value that cannot be encoded has to be refused here, before it can make each of
        // those packets fail.
        amf0(header.data);
    } catch (const amf::EncodeError&) {
        throw BadPacket("persistent header value cannot be sent back");
    }
    return header;
}

}  // namespace nimbi::remoting::detail
