/*
 * Translates a remoting packet between bytes and the Packet structure: version, counted headers,
 * then counted messages. Decoding walks one ByteInput through the whole packet and narrows its end
 * to a value's declared length while that value is read. A new Reader0 or Writer0 serves each
 * value, so reference indexes start again from zero.
 */
#include "platform/amf/Packet.h"

#include "platform/amf/ByteInput.h"
#include "platform/amf/Reader0.h"
#include "platform/amf/StringCodec.h"
#include "platform/amf/Writer0.h"

namespace nimbi::amf {

namespace {

QString readUtf8(ByteInput& in) {
    const quint16 len = in.u16();
    const unsigned char* p = in.take(len);
    return StringCodec::decode(p, len);
}

// One header or message value: within its declared length, with fresh tables.
QVariant readBoundedValue(ByteInput& in) {
    const qsizetype lengthAt = in.pos();
    const quint32 length = in.u32();
    const qsizetype outerEnd = in.end();
    qsizetype valueEnd = -1;
    if (length != 0xFFFFFFFFu) {
        // Checked before the end is narrowed. With 20 bytes left, a length of 21 fails and a
        // length of 12 puts the end 12 bytes ahead; if the reader uses 9 of those, the last 3 are
        // skipped.
        if (qint64(length) > in.left())
            in.failAt(lengthAt, DecodeError::Truncated,
                      QStringLiteral("value length %1, %2 bytes left").arg(length).arg(in.left()));
        valueEnd = in.pos() + qsizetype(length);
        in.setEnd(valueEnd);
    }
    Reader0 reader(in);
    QVariant v = reader.read();
    in.setEnd(outerEnd);
    // A value shorter than its declared length: the rest is padding.
    if (valueEnd >= 0) in.setPos(valueEnd);
    return v;
}

void appendU16(QByteArray& out, quint16 v) {
    out.append(char(v >> 8));
    out.append(char(v));
}

void appendUtf8(QByteArray& out, const QString& s, const Options& options) {
    // Measured with the same surrogate setting as the append below, or the prefix would not match
    // the bytes: a supplementary character takes 6 bytes with the setting and 4 without.
    const qsizetype len = StringCodec::encodedLength(s, options.supplementaryAsSurrogatePairs);
    if (len > 0xFFFF) throw EncodeError(QStringLiteral("name or URI longer than 65535 bytes"));
    appendU16(out, quint16(len));
    StringCodec::append(out, s, options.supplementaryAsSurrogatePairs);
}

void appendValue(QByteArray& out, const QVariant& value, const Options& options) {
    // An index, not a pointer, because the writer's appends may reallocate the buffer. The four
    // zero bytes are overwritten once the length is known: 300 becomes 00 00 01 2C.
    const qsizetype lengthAt = out.size();
    out.append(4, '\0');
    {
        Writer0 writer(out, options);
        writer.write(value);
    }
    const qsizetype length = out.size() - lengthAt - 4;
    // The limit itself is refused too, since decoding reads 0xFFFFFFFF as an unknown length.
    if (length >= 0xFFFFFFFF) throw EncodeError(QStringLiteral("value longer than 4 GB"));
    const quint32 l = quint32(length);
    out[lengthAt] = char(l >> 24);
    out[lengthAt + 1] = char(l >> 16);
    out[lengthAt + 2] = char(l >> 8);
    out[lengthAt + 3] = char(l);
}

}  // namespace

Packet Packet::decode(QByteArrayView data, const Options& options) {
    ByteInput in(data, options);
    Packet packet;
    packet.version = in.u16();
    if (packet.version != 0 && packet.version != 3)
        in.failAt(0, DecodeError::UnsupportedVersion,
                  QStringLiteral("packet version %1").arg(packet.version));
    const quint16 headerCount = in.u16();
    // The smallest header takes 2 bytes of name length, 1 flag, 4 of value length and 1 marker.
    in.checkCount(headerCount, 8);
    for (quint16 i = 0; i < headerCount; ++i) {
        PacketHeader h;
        h.name = readUtf8(in);
        const qsizetype flagAt = in.pos();
        const quint8 flag = in.u8();
        if (flag > 1)
            in.failAt(flagAt, DecodeError::BadValue,
                      QStringLiteral("must-understand flag %1").arg(flag));
        h.mustUnderstand = flag == 1;
        h.value = readBoundedValue(in);
        packet.headers.append(h);
    }
    const quint16 messageCount = in.u16();
    // Two URI lengths, the value length and a marker: 2 + 2 + 4 + 1 bytes at least.
    in.checkCount(messageCount, 9);
    for (quint16 i = 0; i < messageCount; ++i) {
        PacketMessage m;
        m.targetUri = readUtf8(in);
        m.responseUri = readUtf8(in);
        m.body = readBoundedValue(in);
        packet.messages.append(m);
    }
    if (!in.atEnd())
        in.fail(DecodeError::BadValue,
                QStringLiteral("%1 bytes after the last message").arg(in.left()));
    return packet;
}

QByteArray Packet::encode(const Options& options) const {
    // Both counts are 16-bit fields; 65536 would be narrowed to 0.
    if (headers.size() > 0xFFFF || messages.size() > 0xFFFF)
        throw EncodeError(QStringLiteral("more than 65535 headers or messages"));
    QByteArray out;
    appendU16(out, version);
    appendU16(out, quint16(headers.size()));
    for (const PacketHeader& h : headers) {
        appendUtf8(out, h.name, options);
        out.append(char(h.mustUnderstand ? 1 : 0));
        appendValue(out, h.value, options);
    }
    appendU16(out, quint16(messages.size()));
    for (const PacketMessage& m : messages) {
        appendUtf8(out, m.targetUri, options);
        appendUtf8(out, m.responseUri, options);
        appendValue(out, m.body, options);
    }
    return out;
}

}  // namespace nimbi::amf
