#include "platform/amf/Writer0.h"

#include <QDateTime>
#include <QObject>
#include <cstring>

#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Errors.h"
#include "platform/amf/StringCodec.h"
#include "platform/amf/Writer3.h"

namespace nimbi::amf {

namespace {
class DepthCount {
public:
    DepthCount(int& depth, int max) : depth_(depth) {
        if (++depth_ > max)
            throw EncodeError(QStringLiteral("value nested deeper than %1").arg(max));
    }
    ~DepthCount() { --depth_; }

private:
    int& depth_;
};
}  // namespace

Writer0::Writer0(QByteArray& out, const Options& options) : out_(&out), options_(options) {}
Writer0::~Writer0() = default;

void Writer0::writeU16(quint16 v) {
    const char b[2] = {char(v >> 8), char(v)};
    out_->append(b, 2);
}

void Writer0::writeU32(quint32 v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out_->append(b, 4);
}

void Writer0::writeDouble(double d) {
    quint64 bits;
    std::memcpy(&bits, &d, sizeof bits);
    char b[8];
    for (int i = 7; i >= 0; --i, bits >>= 8) b[i] = char(bits & 0xFF);
    out_->append(b, 8);
}

void Writer0::writeUtf8(const QString& s) {
    const qsizetype len = StringCodec::encodedLength(s, options_.supplementaryAsSurrogatePairs);
    if (len > 0xFFFF) throw EncodeError(QStringLiteral("name longer than 65535 bytes"));
    writeU16(quint16(len));
    StringCodec::append(*out_, s, options_.supplementaryAsSurrogatePairs);
}

void Writer0::writeString(const QString& s) {
    const qsizetype len = StringCodec::encodedLength(s, options_.supplementaryAsSurrogatePairs);
    if (len <= 0xFFFF) {
        out_->append(char(0x02));
        writeU16(quint16(len));
    } else {
        out_->append(char(0x0C));
        writeU32(quint32(len));
    }
    StringCodec::append(*out_, s, options_.supplementaryAsSurrogatePairs);
}

void Writer0::writeAmf3(const QVariant& v) {
    out_->append(char(0x11));
    if (!amf3_) amf3_ = std::make_unique<Writer3>(*out_, options_);
    amf3_->write(v);
}

bool Writer0::writeReference(const void* identity) {
    auto it = objects_.constFind(identity);
    if (it == objects_.constEnd()) {
        objects_.insert(identity, objectCount_++);
        return false;
    }
    if (it.value() > 0xFFFF) throw EncodeError(QStringLiteral("more than 65535 AMF0 objects"));
    out_->append(char(0x07));
    writeU16(quint16(it.value()));
    return true;
}

void Writer0::writeObjectEnd() {
    const char end[3] = {0, 0, 0x09};
    out_->append(end, 3);
}

// One member of an amf::Object: texts and numbers straight from the slot,
// anything else as write() writes the value it stands for.
void Writer0::writeMember(const detail::Slot& member) {
    using detail::Slot;
    switch (member.kind()) {
        case Slot::Int:
        case Slot::Double:
            out_->append(char(0x00));
            writeDouble(member.kind() == Slot::Int ? double(member.intValue())
                                                   : member.doubleValue());
            return;
        case Slot::Text:
        case Slot::RawText:
            if (!member.textData())
                out_->append(char(0x05));
            else
                writeString(member.text());
            return;
        case Slot::Held:
            write(member.held());
            return;
        default:
            write(member.toVariant());
    }
}

void Writer0::write(const QVariant& v) {
    const QMetaType type = v.metaType();
    switch (type.id()) {
        case QMetaType::UnknownType:
            out_->append(char(0x06));
            return;
        case QMetaType::Nullptr:
            out_->append(char(0x05));
            return;
        case QMetaType::Bool:
            out_->append(char(0x01));
            out_->append(char(v.toBool() ? 1 : 0));
            return;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            out_->append(char(0x00));
            writeDouble(v.toDouble());
            return;
        case QMetaType::QString: {
            const QString& s = *static_cast<const QString*>(v.constData());
            if (s.isNull())
                out_->append(char(0x05));
            else
                writeString(s);
            return;
        }
        case QMetaType::QDateTime: {
            const QDateTime& dt = *static_cast<const QDateTime*>(v.constData());
            if (!dt.isValid()) {
                out_->append(char(0x05));
                return;
            }
            out_->append(char(0x0B));
            writeDouble(double(dt.toMSecsSinceEpoch()));
            writeU16(0);
            return;
        }
        case QMetaType::QVariantList:
        case QMetaType::QStringList: {
            DepthCount depth(depth_, options_.maxDepth);
            const QVariantList list = v.toList();
            ++objectCount_;
            out_->append(char(0x0A));
            writeU32(quint32(list.size()));
            for (const QVariant& item : list) write(item);
            return;
        }
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash: {
            DepthCount depth(depth_, options_.maxDepth);
            const QVariantMap map = v.toMap();
            ++objectCount_;
            out_->append(char(0x03));
            for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
                if (it.key().isEmpty())
                    throw EncodeError(QStringLiteral("an object member needs a name"));
                writeUtf8(it.key());
                write(it.value());
            }
            writeObjectEnd();
            return;
        }
        default:
            break;
    }
    if (type == QMetaType::fromType<ObjectPtr>() || type == QMetaType::fromType<WeakObjectPtr>()) {
        ObjectPtr o = toObject(v);
        if (!o) {
            out_->append(char(0x05));
            return;
        }
        if (o->alias().isEmpty()) {
            // AMF0's anonymous object decodes to a map, which has no identity
            // and no sealed members: the AMF3 form keeps both.
            writeAmf3(v);
            return;
        }
        if (writeReference(o.get())) return;
        DepthCount depth(depth_, options_.maxDepth);
        out_->append(char(0x10));
        writeUtf8(o->alias());
        for (qsizetype i = 0; i < o->memberCount(); ++i) {
            if (o->nameAt(i).isEmpty())
                throw EncodeError(QStringLiteral("an object member needs a name"));
            writeUtf8(o->nameAt(i));
            writeMember(o->slotAt(i));
        }
        writeObjectEnd();
        return;
    }
    if (type == QMetaType::fromType<RecordPtr>()) {
        writeRecord(static_cast<const RecordPtr*>(v.constData())->get());
        return;
    }
    if (type.flags() & QMetaType::PointerToQObject) {
        writeRecord(*static_cast<QObject* const*>(v.constData()));
        return;
    }
    if (type == QMetaType::fromType<Amf3Value>()) {
        writeAmf3(v.value<Amf3Value>().value);
        return;
    }
    if (type == QMetaType::fromType<EncodedAmf3>()) {
        out_->append(char(0x11));
        out_->append(v.value<EncodedAmf3>().bytes);
        return;
    }
    if (type == QMetaType::fromType<Xml>()) {
        const QString& text = v.value<Xml>().text;
        out_->append(char(0x0F));
        writeU32(quint32(StringCodec::encodedLength(text, options_.supplementaryAsSurrogatePairs)));
        StringCodec::append(*out_, text, options_.supplementaryAsSurrogatePairs);
        return;
    }
    QVariant generic;
    if (ClassRegistry::toGeneric(v, &generic)) {
        write(generic);
        return;
    }
    // Everything else has an AMF3 form only.
    writeAmf3(v);
}

void Writer0::writeRecord(QObject* record) {
    if (!record) {
        out_->append(char(0x05));
        return;
    }
    const ClassRegistry::ClassInfo* info =
        options_.registry ? options_.registry->byMetaObject(record->metaObject()) : nullptr;
    if (!info || info->alias.isEmpty())
        throw EncodeError(QStringLiteral("no class alias for %1")
                              .arg(QLatin1String(record->metaObject()->className())));
    if (writeReference(record)) return;
    DepthCount depth(depth_, options_.maxDepth);
    out_->append(char(0x10));
    writeUtf8(info->alias);
    for (const ClassRegistry::Property& p : info->properties) {
        writeUtf8(p.name);
        write(p.meta.read(record));
    }
    writeObjectEnd();
}

}  // namespace nimbi::amf
