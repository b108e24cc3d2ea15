#include "platform/amf/Writer3.h"

#include <QDateTime>
#include <QMetaProperty>
#include <QObject>
#include <cmath>
#include <cstring>

#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Errors.h"
#include "platform/amf/StringCodec.h"

namespace nimbi::amf {

namespace {
constexpr qint64 INT29_MIN = -(1 << 28);
constexpr qint64 INT29_MAX = (1 << 28) - 1;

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

Writer3::Writer3(const Options& options) : out_(&own_), options_(options) {
    own_.reserve(4096);
}
Writer3::Writer3(QByteArray& out, const Options& options) : out_(&out), options_(options) {}

int Writer3::TextTable::findOrAdd(const QString& s) {
    // At most half full, so that probes stay short.
    if (2 * (count_ + 1) > qsizetype(entries_.size())) grow();
    const size_t h = qHash(s, QHashSeed::globalSeed());
    const size_t mask = entries_.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
        Entry& e = entries_[i];
        if (e.index < 0) {
            e.text = s;
            e.hash = h;
            e.index = int(count_++);
            return -1;
        }
        if (e.hash == h && e.text == s) return e.index;
    }
}

void Writer3::TextTable::grow() {
    std::vector<Entry> old(qMax<size_t>(256, 2 * entries_.size()));
    old.swap(entries_);
    const size_t mask = entries_.size() - 1;
    for (Entry& e : old) {
        if (e.index < 0) continue;
        size_t i = e.hash & mask;
        while (entries_[i].index >= 0) i = (i + 1) & mask;
        entries_[i] = std::move(e);
    }
}

void Writer3::TextTable::clear() {
    entries_.clear();
    count_ = 0;
}

void Writer3::reset() {
    strings_.clear();
    objects_.clear();
    objectCount_ = 0;
    traits_.clear();
    recordTraits_.clear();
    objectTraits_.clear();
    anonymousTraits_ = -1;
    traitsCount_ = 0;
}

QByteArray Writer3::encode(const QVariant& value, const Options& options) {
    Writer3 w(options);
    w.write(value);
    return w.own_;
}

void Writer3::writeU29(quint32 v) {
    v &= 0x1FFFFFFF;
    if (v < 0x80) {
        out_->append(char(v));
    } else if (v < 0x4000) {
        const char b[2] = {char(0x80 | v >> 7), char(v & 0x7F)};
        out_->append(b, 2);
    } else if (v < 0x200000) {
        const char b[3] = {char(0x80 | v >> 14), char(0x80 | ((v >> 7) & 0x7F)), char(v & 0x7F)};
        out_->append(b, 3);
    } else {
        const char b[4] = {char(0x80 | v >> 22), char(0x80 | ((v >> 15) & 0x7F)),
                           char(0x80 | ((v >> 8) & 0x7F)), char(v & 0xFF)};
        out_->append(b, 4);
    }
}

void Writer3::writeDouble(double d) {
    quint64 bits;
    std::memcpy(&bits, &d, sizeof bits);
    char b[8];
    for (int i = 7; i >= 0; --i, bits >>= 8) b[i] = char(bits & 0xFF);
    out_->append(b, 8);
}

void Writer3::writeInteger(qint64 v) {
    if (v >= INT29_MIN && v <= INT29_MAX) {
        writeMarker(0x04);
        writeU29(quint32(v));
    } else {
        writeMarker(0x05);
        writeDouble(double(v));
    }
}

// A string body (U29S): by reference when seen before; "" never enters the table.
void Writer3::writeString(const QString& s) {
    if (s.isEmpty()) {
        out_->append(char(0x01));
        return;
    }
    const int index = strings_.findOrAdd(s);
    if (index >= 0) {
        writeU29(quint32(index) << 1);
        return;
    }
    writeStringBody(s);
}

void Writer3::writeStringBody(const QString& s) {
    const qsizetype len = StringCodec::encodedLength(s, options_.supplementaryAsSurrogatePairs);
    if (len > INT29_MAX) throw EncodeError(QStringLiteral("string longer than 2^28 bytes"));
    writeU29(quint32(len) << 1 | 1);
    StringCodec::append(*out_, s, options_.supplementaryAsSurrogatePairs);
}

bool Writer3::writeReference(const void* identity) {
    auto it = objects_.constFind(identity);
    if (it == objects_.constEnd()) {
        objects_.insert(identity, objectCount_++);
        return false;
    }
    writeU29(quint32(it.value()) << 1);
    return true;
}

// A null text is written as null.
void Writer3::writeText(const QString& s) {
    if (s.isNull()) {
        writeMarker(0x01);
    } else {
        writeMarker(0x06);
        writeString(s);
    }
}

// An invalid date is written as null.
void Writer3::writeDate(const QDateTime& dt) {
    if (!dt.isValid()) {
        writeMarker(0x01);
        return;
    }
    writeMarker(0x08);
    ++objectCount_;
    writeU29(1);
    writeDouble(double(dt.toMSecsSinceEpoch()));
}

void Writer3::write(const QVariant& v) {
    const QMetaType type = v.metaType();
    switch (type.id()) {
        case QMetaType::UnknownType:
            writeMarker(0x00);
            return;
        case QMetaType::Nullptr:
            writeMarker(0x01);
            return;
        case QMetaType::Bool:
            writeMarker(v.toBool() ? 0x03 : 0x02);
            return;
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Long:
        case QMetaType::LongLong:
            writeInteger(v.toLongLong());
            return;
        case QMetaType::UInt:
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            quint64 u = v.toULongLong();
            if (u <= quint64(INT29_MAX)) {
                writeInteger(qint64(u));
            } else {
                writeMarker(0x05);
                writeDouble(double(u));
            }
            return;
        }
        case QMetaType::Double:
        case QMetaType::Float:
            writeMarker(0x05);
            writeDouble(v.toDouble());
            return;
        case QMetaType::QString:
            writeText(*static_cast<const QString*>(v.constData()));
            return;
        case QMetaType::QByteArray: {
            const QByteArray& b = *static_cast<const QByteArray*>(v.constData());
            writeMarker(0x0C);
            ++objectCount_;
            if (b.size() > INT29_MAX) throw EncodeError(QStringLiteral("byte array too long"));
            writeU29(quint32(b.size()) << 1 | 1);
            out_->append(b);
            return;
        }
        case QMetaType::QDateTime:
            writeDate(*static_cast<const QDateTime*>(v.constData()));
            return;
        case QMetaType::QVariantList:
            writeArray(*static_cast<const QVariantList*>(v.constData()));
            return;
        case QMetaType::QStringList: {
            QVariantList list;
            for (const QString& s : *static_cast<const QStringList*>(v.constData())) list.append(s);
            writeArray(list);
            return;
        }
        case QMetaType::QVariantMap:
            writeMap(*static_cast<const QVariantMap*>(v.constData()));
            return;
        case QMetaType::QVariantHash:
            writeMap(v.toMap());
            return;
        default:
            break;
    }
    if (type == QMetaType::fromType<ObjectPtr>()) {
        ObjectPtr o = v.value<ObjectPtr>();
        if (o) {
            writeObject(o);
        } else {
            writeMarker(0x01);
        }
        return;
    }
    if (type == QMetaType::fromType<RecordPtr>()) {
        writeRecord(static_cast<const RecordPtr*>(v.constData())->get());
        return;
    }
    if (type == QMetaType::fromType<WeakObjectPtr>()) {
        ObjectPtr o = v.value<WeakObjectPtr>().toStrongRef();
        if (o) {
            writeObject(o);
        } else {
            writeMarker(0x01);
        }
        return;
    }
    if (type == QMetaType::fromType<Amf3Value>()) {
        write(v.value<Amf3Value>().value);
        return;
    }
    if (type == QMetaType::fromType<Xml>()) {
        writeMarker(0x0B);
        ++objectCount_;
        writeStringBody(v.value<Xml>().text);
        return;
    }
    if (type == QMetaType::fromType<ArrayCollection>()) {
        writeArrayCollection(v.value<ArrayCollection>().items);
        return;
    }
    if (type == QMetaType::fromType<Vector>()) {
        writeVector(v.value<Vector>());
        return;
    }
    if (type == QMetaType::fromType<Dictionary>()) {
        writeDictionary(v.value<Dictionary>());
        return;
    }
    if (type.flags() & QMetaType::PointerToQObject) {
        writeRecord(*static_cast<QObject* const*>(v.constData()));
        return;
    }
    QVariant generic;
    if (ClassRegistry::toGeneric(v, &generic)) {
        write(generic);
        return;
    }
    throw EncodeError(QStringLiteral("no AMF form for a value of type %1")
                          .arg(QLatin1String(type.name() ? type.name() : "unknown")));
}

void Writer3::writeArray(const QVariantList& list) {
    DepthCount depth(depth_, options_.maxDepth);
    writeMarker(0x09);
    ++objectCount_;
    writeU29(quint32(list.size()) << 1 | 1);
    out_->append(char(0x01));  // no associative part
    for (const QVariant& item : list) write(item);
}

void Writer3::writeArrayCollection(const QVariantList& list) {
    DepthCount depth(depth_, options_.maxDepth);
    writeMarker(0x0A);
    ++objectCount_;
    static const QString key = QStringLiteral("\x01") + ARRAY_COLLECTION_ALIAS;
    auto it = traits_.constFind(key);
    if (it != traits_.constEnd()) {
        writeU29(quint32(it.value()) << 2 | 1);
    } else {
        traits_.insert(key, traitsCount_++);
        writeU29(0x07);
        writeString(ARRAY_COLLECTION_ALIAS);
    }
    writeArray(list);
}

// Anonymous dynamic traits: inline the first time, by reference afterwards.
void Writer3::writeAnonymousTraits() {
    if (anonymousTraits_ >= 0) {
        writeU29(quint32(anonymousTraits_) << 2 | 1);
        return;
    }
    anonymousTraits_ = traitsCount_++;
    writeU29(0x0B);
    out_->append(char(0x01));
}

void Writer3::writeMap(const QVariantMap& map) {
    DepthCount depth(depth_, options_.maxDepth);
    writeMarker(0x0A);
    ++objectCount_;
    writeAnonymousTraits();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.key().isEmpty()) throw EncodeError(QStringLiteral("an object member needs a name"));
        writeString(it.key());
        write(it.value());
    }
    out_->append(char(0x01));
}

void Writer3::writeObject(const ObjectPtr& object) {
    writeMarker(0x0A);
    if (writeReference(object.get())) return;
    DepthCount depth(depth_, options_.maxDepth);
    const QStringList& names = object->memberNames();
    const int sealed = object->sealedCount();
    if (sealed == 0 && object->isDynamic() && object->alias().isEmpty()) {
        writeAnonymousTraits();
    } else {
        // Objects with the same alias, members and kind share one traits block.
        size_t h = qHash(object->alias()) ^ (object->isDynamic() ? 0x9e3779b9u : 0u);
        for (int i = 0; i < sealed; ++i) h = h * 31 + qHash(names[i]);
        int found = -1;
        for (auto it = objectTraits_.constFind(h); it != objectTraits_.constEnd() && it.key() == h;
             ++it) {
            const Object& seen = *it.value().second;
            if (seen.alias() != object->alias() || seen.isDynamic() != object->isDynamic() ||
                seen.sealedCount() != sealed)
                continue;
            bool same = true;
            for (int i = 0; i < sealed && same; ++i) same = seen.nameAt(i) == names[i];
            if (same) {
                found = it.value().first;
                break;
            }
        }
        if (found >= 0) {
            writeU29(quint32(found) << 2 | 1);
        } else {
            objectTraits_.insert(h, {traitsCount_++, object});
            writeU29(quint32(sealed) << 4 | (object->isDynamic() ? 0x0B : 0x03));
            writeString(object->alias());
            for (int i = 0; i < sealed; ++i) writeString(names[i]);
        }
    }
    for (int i = 0; i < sealed; ++i) writeMember(object->slotAt(i));
    if (object->isDynamic()) {
        for (qsizetype i = sealed; i < object->memberCount(); ++i) {
            if (names[i].isEmpty())
                throw EncodeError(QStringLiteral("an object member needs a name"));
            writeString(names[i]);
            writeMember(object->slotAt(i));
        }
        out_->append(char(0x01));
    }
}

// One member of an amf::Object, written from its slot as write() would
// write the value it stands for.
void Writer3::writeMember(const detail::Slot& member) {
    using detail::Slot;
    switch (member.kind()) {
        case Slot::Undefined:
            writeMarker(0x00);
            return;
        case Slot::Null:
            writeMarker(0x01);
            return;
        case Slot::False:
            writeMarker(0x02);
            return;
        case Slot::True:
            writeMarker(0x03);
            return;
        case Slot::Int:
            writeInteger(member.intValue());
            return;
        case Slot::Double:
            writeMarker(0x05);
            writeDouble(member.doubleValue());
            return;
        case Slot::Date:
            writeDate(detail::dateFromMsecs(member.doubleValue()));
            return;
        case Slot::Text:
        case Slot::RawText:
            writeText(member.text());
            return;
        case Slot::List:
            if (member.isArrayCollection())
                writeArrayCollection(member.list());
            else
                writeArray(member.list());
            return;
        case Slot::Held: {
            const QVariant& value = member.held();
            if (member.isArrayCollection() && value.metaType().id() == QMetaType::QVariantList)
                writeArrayCollection(*static_cast<const QVariantList*>(value.constData()));
            else
                write(value);
            return;
        }
    }
}

void Writer3::writeRecord(QObject* record) {
    if (!record) {
        writeMarker(0x01);
        return;
    }
    const ClassRegistry::ClassInfo* info =
        options_.registry ? options_.registry->byMetaObject(record->metaObject()) : nullptr;
    if (!info || info->alias.isEmpty())
        throw EncodeError(QStringLiteral("no class alias for %1")
                              .arg(QLatin1String(record->metaObject()->className())));
    writeMarker(0x0A);
    if (writeReference(record)) return;
    DepthCount depth(depth_, options_.maxDepth);
    auto it = recordTraits_.constFind(info);
    if (it != recordTraits_.constEnd()) {
        writeU29(quint32(it.value()) << 2 | 1);
    } else {
        recordTraits_.insert(info, traitsCount_++);
        writeU29(quint32(info->properties.size()) << 4 | 0x03);
        writeString(info->alias);
        for (const ClassRegistry::Property& p : info->properties) writeString(p.name);
    }
    for (const ClassRegistry::Property& p : info->properties) {
        // The common field types are read straight into a local, without a
        // QVariant in between.
        switch (p.conversion) {
            case ClassRegistry::Property::String: {
                QString s;
                ClassRegistry::readRaw(record, p, &s);
                if (s.isNull()) {
                    writeMarker(0x01);
                } else {
                    writeMarker(0x06);
                    writeString(s);
                }
                continue;
            }
            case ClassRegistry::Property::Int: {
                int i = 0;
                ClassRegistry::readRaw(record, p, &i);
                writeInteger(i);
                continue;
            }
            case ClassRegistry::Property::Double: {
                double d = 0;
                ClassRegistry::readRaw(record, p, &d);
                writeMarker(0x05);
                writeDouble(d);
                continue;
            }
            case ClassRegistry::Property::Bool: {
                bool b = false;
                ClassRegistry::readRaw(record, p, &b);
                writeMarker(b ? 0x03 : 0x02);
                continue;
            }
            case ClassRegistry::Property::DateTime: {
                QDateTime dt;
                ClassRegistry::readRaw(record, p, &dt);
                writeDate(dt);
                continue;
            }
            case ClassRegistry::Property::Variant: {
                // An untyped field: missing goes out as null (never undefined:
                // the server reads a null list as "no restriction"), a list
                // as the list collection like every other list field, any
                // other value as it is.
                QVariant v;
                ClassRegistry::readRaw(record, p, &v);
                if (!v.isValid()) {
                    writeMarker(0x01);
                    continue;
                }
                if (!writeListCollection(v)) write(v);
                continue;
            }
            default:
                break;
        }
        QVariant v = p.meta.read(record);
        if (p.isList && writeListCollection(v)) continue;
        write(v);
    }
}

// A record's list field (a QVariantList, a QStringList or a list of shared
// records) as the list collection; false, writing nothing, for any other value.
bool Writer3::writeListCollection(const QVariant& v) {
    const int id = v.metaType().id();
    if (id == QMetaType::QVariantList) {
        writeArrayCollection(*static_cast<const QVariantList*>(v.constData()));
        return true;
    }
    if (id == QMetaType::QStringList) {
        writeArrayCollection(v.toList());
        return true;
    }
    QVariant generic;
    if (ClassRegistry::toGeneric(v, &generic) &&
        generic.metaType().id() == QMetaType::QVariantList) {
        writeArrayCollection(*static_cast<const QVariantList*>(generic.constData()));
        return true;
    }
    return false;
}

void Writer3::writeVector(const Vector& vector) {
    DepthCount depth(depth_, options_.maxDepth);
    static const quint8 markers[] = {0x0D, 0x0E, 0x0F, 0x10};
    writeMarker(markers[vector.kind]);
    ++objectCount_;
    writeU29(quint32(vector.items.size()) << 1 | 1);
    out_->append(char(vector.fixed ? 1 : 0));
    if (vector.kind == Vector::Object) writeString(vector.typeName);
    for (const QVariant& item : vector.items) {
        switch (vector.kind) {
            case Vector::Int:
            case Vector::UInt: {
                quint32 u = vector.kind == Vector::Int ? quint32(item.toInt()) : item.toUInt();
                const char b[4] = {char(u >> 24), char(u >> 16), char(u >> 8), char(u)};
                out_->append(b, 4);
                break;
            }
            case Vector::Double:
                writeDouble(item.toDouble());
                break;
            case Vector::Object:
                write(item);
                break;
        }
    }
}

void Writer3::writeDictionary(const Dictionary& dictionary) {
    DepthCount depth(depth_, options_.maxDepth);
    writeMarker(0x11);
    ++objectCount_;
    writeU29(quint32(dictionary.entries.size()) << 1 | 1);
    out_->append(char(dictionary.weakKeys ? 1 : 0));
    for (const auto& [key, value] : dictionary.entries) {
        write(key);
        write(value);
    }
}

}  // namespace nimbi::amf
