#pragma once

#include <QByteArray>
#include <QHash>
#include <QVariant>

namespace nimbi::amf {
struct Packet;
}

// Writes decoded AMF values as JSON for reading wire traffic: typed objects
// as objects with "$alias" first and their members in wire order (anonymous
// objects the same, without "$alias"), dates as
// ISO 8601 in UTC, byte arrays as hex, NaN and infinities as strings,
// undefined as {"$undefined": true}, and a reference back into an object
// still being written as {"$ref": n}, n counting objects in the order they
// are first written.
class JsonDump {
public:
    QByteArray packet(const nimbi::amf::Packet& packet);
    QByteArray value(const QVariant& value);

    // How many values a decoded value holds, itself included.
    static qsizetype countValues(const QVariant& value);

private:
    void write(const QVariant& v, int indent);
    void writeString(const QString& s);
    void newline(int indent);

    QByteArray out_;
    QHash<const void*, int> objects_;
};
