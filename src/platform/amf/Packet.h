#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVariant>

#include "platform/amf/Options.h"

namespace nimbi::amf {

// One AMF0 remoting packet (the body of one HTTP POST or its answer).
//
// A request message's body is typically a QVariantList holding one
// amf::Amf3Value (or amf::EncodedAmf3) with the message object; an answer's
// body decodes to whatever the server sent (the AMF3 value behind the
// switch marker, for a message-based server).
struct PacketHeader {
    QString name;
    bool mustUnderstand = false;
    QVariant value;
};

struct PacketMessage {
    QString targetUri;
    QString responseUri;
    QVariant body;
};

struct Packet {
    quint16 version = 3;
    QList<PacketHeader> headers;
    QList<PacketMessage> messages;

    // Each header and message value gets fresh reference tables. A declared
    // byte length is checked against the input (0xFFFFFFFF = unknown).
    // Throws DecodeError.
    static Packet decode(QByteArrayView data, const Options& options = {});
    // Writes real byte lengths. Throws EncodeError.
    QByteArray encode(const Options& options = {}) const;
};

}  // namespace nimbi::amf
