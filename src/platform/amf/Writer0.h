#pragma once

#include <QByteArray>
#include <QHash>
#include <QVariant>
#include <memory>

#include "platform/amf/Options.h"
#include "platform/amf/Value.h"

class QObject;

namespace nimbi::amf {

class Writer3;

// Encodes AMF0 values. amf::Amf3Value and amf::EncodedAmf3 go out behind the
// switch marker 0x11, as does any value AMF0 has no type for (byte arrays,
// vectors, dictionaries, list collections). The AMF3 tables behind the
// switch marker last as long as this writer; a packet gives each header and
// message value a fresh writer.
class Writer0 {
public:
    explicit Writer0(QByteArray& out, const Options& options = {});
    ~Writer0();
    Writer0(const Writer0&) = delete;
    Writer0& operator=(const Writer0&) = delete;

    void write(const QVariant& value);

private:
    void writeU16(quint16 v);
    void writeU32(quint32 v);
    void writeDouble(double d);
    void writeUtf8(const QString& s);  // U16 length + bytes
    void writeString(const QString& s);
    void writeAmf3(const QVariant& v);
    bool writeReference(const void* identity);
    void writeObjectEnd();
    void writeMember(const detail::Slot& member);
    void writeRecord(QObject* record);

    QByteArray* out_;
    Options options_;
    std::unique_ptr<Writer3> amf3_;
    QHash<const void*, int> objects_;
    int objectCount_ = 0;
    int depth_ = 0;
};

}  // namespace nimbi::amf
