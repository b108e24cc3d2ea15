#include "platform/amf/Reader3.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QUuid>
#include <cmath>

#include "platform/amf/ByteInput.h"
#include "platform/amf/StringCodec.h"

namespace nimbi::amf {

Q_LOGGING_CATEGORY(lcDecode, "nimbi.amf.decode")

namespace {

// Rough decoded sizes charged against the allocation bound.
constexpr qint64 VALUE_COST = 16;
constexpr qint64 OBJECT_COST = 96;
constexpr qint64 RECORD_COST = 512;
constexpr qint64 MAP_ENTRY_COST = 48;

const QString& emptyString() {
    static const QString empty = QStringLiteral("");
    return empty;
}

// A variant holding `value`, moved in rather than copied (which, for shared
// pointers, would touch the reference counts twice more).
template <class T>
QVariant holding(T&& value) {
    using V = std::decay_t<T>;
    QVariant v{QMetaType::fromType<V>()};
    *static_cast<V*>(v.data()) = std::forward<T>(value);
    return v;
}

// Names read by reference share the table's text, so most compare by pointer.
inline bool sameName(const QString& a, const QString& b) {
    return a.constData() == b.constData() || a == b;
}

inline QDateTime dateAt(double ms) {
    return detail::dateFromMsecs(ms);
}

QString uuidText(const QByteArray& bytes) {
    if (bytes.size() != 16) return QString::fromLatin1(bytes.toHex()).toUpper();
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces).toUpper();
}

}  // namespace

QVariant toRecordIfRegistered(const ObjectPtr& object, const ClassRegistry* registry) {
    const ClassRegistry::ClassInfo* info = registry ? registry->byAlias(object->alias()) : nullptr;
    if (!info) return QVariant::fromValue(object);
    RecordPtr record(info->factory());
    for (qsizetype i = 0; i < object->memberCount(); ++i) {
        int index = info->indexOf(object->nameAt(i));
        if (index < 0) continue;
        if (!ClassRegistry::writeMember(record.get(), info->properties[index], object->valueAt(i)))
            qCWarning(lcDecode) << "member" << object->nameAt(i) << "of" << object->alias()
                                << "has an unexpected type; left at its default";
    }
    return QVariant::fromValue(record);
}

Reader3::Reader3(QByteArrayView data, const Options& options)
    : own_(std::make_unique<ByteInput>(data, options)),
      in_(own_.get()),
      registry_(options.registry) {
    registerConverters();
}

Reader3::Reader3(ByteInput& input) : in_(&input), registry_(input.options().registry) {
    registerConverters();
}

// Room in the string and object tables, made when the first entry comes, so
// that they do not grow step by step: a guess from the bytes left (every
// entry takes a few bytes of input). It is charged against the allocation
// bound and takes at most a quarter of what the bound still allows, so it
// never makes a decode fail by itself. Room that is reserved but never
// filled costs address space only: the memory is not touched.
void Reader3::reserveTables() {
    constexpr qint64 entry = qint64(sizeof(QString) + sizeof(qint64) + sizeof(Held) / 4);
    const qint64 guess =
        qMin<qint64>(qMin<qint64>(in_->left() / 24, in_->budgetLeft() / (4 * entry)), 1 << 20);
    tablesReserved_ = true;
    if (guess < 64) return;
    in_->charge(guess * entry);
    strings_.reserve(size_t(guess));
    objects_.reserve(size_t(guess));
    held_.reserve(size_t(guess / 4));
}

Reader3::~Reader3() = default;

QVariant Reader3::read() {
    return readValue();
}
qsizetype Reader3::position() const {
    return in_->pos();
}
bool Reader3::atEnd() const {
    return in_->atEnd();
}

void Reader3::reset() {
    strings_.clear();
    stringCount_ = 0;
    objects_.clear();
    held_.clear();
    traits_.clear();
}

// The slot of a date whose 8 bytes start at the current position.
inline void Reader3::dateSlot() {
    if (Q_UNLIKELY(!tablesReserved_)) reserveTables();
    objects_.push_back(in_->pos());
}

// The table entry of a value still being read; returns its index in `held_`.
int Reader3::openSlot(QVariant value) {
    in_->charge(OBJECT_COST);
    if (!tablesReserved_) reserveTables();
    const int index = int(held_.size());
    held_.push_back(Held{std::move(value), true});
    objects_.push_back(~qint64(index));
    return index;
}

void Reader3::closeSlot(int slot, const QVariant& value) {
    held_[slot].value = value;
    held_[slot].open = false;
}

// The table entry of a value read whole.
void Reader3::heldSlot(const QVariant& value) {
    if (!tablesReserved_) reserveTables();
    objects_.push_back(~qint64(held_.size()));
    held_.push_back(Held{value, false});
}

QVariant Reader3::reference(quint32 index, qsizetype start) {
    if (index >= quint32(objects_.size()))
        in_->failAt(
            start, DecodeError::BadReference,
            QStringLiteral("object reference %1 of %2").arg(index).arg(qsizetype(objects_.size())));
    const qint64 entry = objects_[index];
    if (entry >= 0) return dateAt(ByteInput::f64At(in_->at(entry)));
    const Held& slot = held_[size_t(~entry)];
    if (!slot.open) return slot.value;
    if (slot.value.metaType() == QMetaType::fromType<ObjectPtr>())
        return QVariant::fromValue(WeakObjectPtr(slot.value.value<ObjectPtr>()));
    in_->failAt(start, DecodeError::UnsupportedCycle,
                QStringLiteral("object reference %1 points into itself").arg(index));
}

// The string stays valid until the next string is read. Most strings of a
// page are references to earlier ones, so that case stays inline.
Q_ALWAYS_INLINE const QString& Reader3::readString() {
    const qsizetype start = in_->pos();
    const quint32 ref = in_->u29();
    if (Q_LIKELY(!(ref & 1))) {
        const quint32 index = ref >> 1;
        if (Q_LIKELY(index < stringCount_)) return strings_[index];
        badStringReference(start, index);
    }
    return readNewString(ref >> 1);
}

const QString& Reader3::readNewString(qsizetype len) {
    if (len == 0) return emptyString();
    const unsigned char* p = in_->take(len);
    in_->charge(2 * len);
    if (!tablesReserved_) reserveTables();
    strings_.push_back(texts_.decode(p, len));
    stringCount_ = quint32(strings_.size());
    return strings_.back();
}

void Reader3::badStringReference(qsizetype start, quint32 index) const {
    in_->failAt(
        start, DecodeError::BadReference,
        QStringLiteral("string reference %1 of %2").arg(index).arg(qsizetype(strings_.size())));
}

void Reader3::unknownMarker(qsizetype start, quint8 marker) const {
    in_->failAt(start, DecodeError::UnknownMarker,
                QStringLiteral("AMF3 marker 0x%1").arg(marker, 2, 16, QLatin1Char('0')));
}

QVariant Reader3::readValue() {
    const qsizetype start = in_->pos();
    lastArrayCollection_ = false;
    in_->charge(VALUE_COST);
    const quint8 marker = in_->u8();
    switch (marker) {
        case 0x00:
            return QVariant();
        case 0x01:
            return null();
        case 0x02:
            return false;
        case 0x03:
            return true;
        case 0x04: {
            quint32 v = in_->u29();
            return (v & 0x10000000) ? int(v) - 0x20000000 : int(v);
        }
        case 0x05:
            return in_->f64();
        case 0x06:
            return readString();
        case 0x07:
        case 0x0B:
        case 0x0C: {
            quint32 ref = in_->u29();
            if (!(ref & 1)) return reference(ref >> 1, start);
            qsizetype len = ref >> 1;
            const unsigned char* p = in_->take(len);
            in_->charge(2 * len);
            QVariant v = marker == 0x0C
                             ? QVariant(QByteArray(reinterpret_cast<const char*>(p), len))
                             : QVariant(texts_.decode(p, len));
            heldSlot(v);
            return v;
        }
        case 0x08: {
            quint32 ref = in_->u29();
            if (!(ref & 1)) return reference(ref >> 1, start);
            dateSlot();
            return dateAt(in_->f64());
        }
        case 0x09:
            return readArray(start);
        case 0x0A:
            return readObject(start);
        case 0x0D:
        case 0x0E:
        case 0x0F:
        case 0x10:
            return readVector(marker, start);
        case 0x11:
            return readDictionary(start);
        default:
            unknownMarker(start, marker);
    }
}

// Reads one value into an empty slot. The common values of a record
// (strings, numbers, flags, null, dates) go into the slot as they are, without
// the call into readValue(); anything else is held whole.
Q_ALWAYS_INLINE void Reader3::readSlot(detail::Slot& slot) {
    if (Q_LIKELY(!in_->atEnd())) {
        switch (*in_->at(in_->pos())) {
            case 0x00:
                in_->charge(VALUE_COST);
                in_->setPos(in_->pos() + 1);
                return;
            case 0x01:
                in_->charge(VALUE_COST);
                in_->setPos(in_->pos() + 1);
                slot.setNull();
                return;
            case 0x02:
            case 0x03:
                in_->charge(VALUE_COST);
                slot.setBool(in_->u8() == 0x03);
                return;
            case 0x04: {
                in_->charge(VALUE_COST);
                in_->setPos(in_->pos() + 1);
                const quint32 v = in_->u29();
                slot.setInt((v & 0x10000000) ? int(v) - 0x20000000 : int(v));
                return;
            }
            case 0x05:
                in_->charge(VALUE_COST);
                in_->setPos(in_->pos() + 1);
                slot.setDouble(in_->f64());
                return;
            case 0x06: {
                in_->charge(VALUE_COST);
                in_->setPos(in_->pos() + 1);
                slot.setText(readString());
                return;
            }
            case 0x08:
                // An inline date (a reference takes the general path).
                if (in_->left() >= 10 && *in_->at(in_->pos() + 1) == 0x01) {
                    in_->charge(VALUE_COST);
                    in_->setPos(in_->pos() + 2);
                    dateSlot();
                    slot.setDate(in_->f64());
                    return;
                }
                break;
            default:
                break;
        }
    }
    slot.setValue(readValue());
    slot.setArrayCollection(lastArrayCollection_);
}

// Reads one list item into uninitialised storage; the common values are
// built here without the call into readValue().
Q_ALWAYS_INLINE void Reader3::readItemInto(void* item) {
    if (Q_LIKELY(!in_->atEnd())) {
        switch (*in_->at(in_->pos())) {
            case 0x01:
                in_->charge(VALUE_COST);
                in_->setPos(in_->pos() + 1);
                new (item) QVariant(QMetaType::fromType<std::nullptr_t>());
                return;
            case 0x02:
            case 0x03:
                in_->charge(VALUE_COST);
                new (item) QVariant(in_->u8() == 0x03);
                return;
            case 0x04: {
                in_->charge(VALUE_COST);
                in_->setPos(in_->pos() + 1);
                const quint32 v = in_->u29();
                new (item) QVariant((v & 0x10000000) ? int(v) - 0x20000000 : int(v));
                return;
            }
            case 0x05:
                in_->charge(VALUE_COST);
                in_->setPos(in_->pos() + 1);
                new (item) QVariant(in_->f64());
                return;
            case 0x06:
                in_->charge(VALUE_COST);
                in_->setPos(in_->pos() + 1);
                new (item) QVariant(readString());
                return;
            default:
                break;
        }
    }
    new (item) QVariant(readValue());
}

QVariant Reader3::readArray(qsizetype start) {
    quint32 ref = in_->u29();
    if (!(ref & 1)) return reference(ref >> 1, start);
    const quint32 count = ref >> 1;
    in_->checkCount(count);
    DepthGuard guard(*in_, start);
    const int slot = openSlot();
    QVariantMap assoc;
    for (;;) {
        QString key = readString();
        if (key.isEmpty()) break;
        // A map node besides the key and the value, which charge themselves.
        in_->charge(MAP_ENTRY_COST);
        assoc.insert(key, readValue());
    }
    in_->checkCount(count);
    QVariant result;
    if (assoc.isEmpty()) {
        // Each item is read over a default (empty) one in place, which
        // needs no destruction first.
        in_->charge(qint64(count) * qint64(sizeof(QVariant)));
        QVariantList list(count);
        QVariant* items = list.data();
        for (quint32 i = 0; i < count; ++i) readItemInto(items + i);
        result = std::move(list);
    } else {
        // A mixed array: the dense items under their index, as ECMAScript sees them.
        for (quint32 i = 0; i < count; ++i) assoc.insert(QString::number(i), readValue());
        result = assoc;
    }
    closeSlot(slot, result);
    return result;
}

QVariant Reader3::readObject(qsizetype start) {
    quint32 ref = in_->u29();
    if (!(ref & 1)) return reference(ref >> 1, start);
    Traits* traits;
    if (!(ref & 2)) {
        quint32 index = ref >> 2;
        if (index >= traits_.size())
            in_->failAt(start, DecodeError::BadReference,
                        QStringLiteral("traits reference %1 of %2").arg(index).arg(traits_.size()));
        traits = &traits_[index];
    } else {
        Traits t;
        t.externalizable = ref & 4;
        t.dynamic = ref & 8;
        const quint32 count = ref >> 4;
        t.alias = readString();
        if (!t.externalizable) {
            in_->checkCount(count);
            t.names.reserve(count);
            for (quint32 i = 0; i < count; ++i) t.names.append(readString());
            // The member-to-property lookup is made once here, for every
            // object that uses these traits.
            if (registry_ && !t.alias.isEmpty()) t.record = registry_->byAlias(t.alias);
            if (t.record) {
                t.properties.reserve(count);
                for (const QString& name : std::as_const(t.names)) {
                    int index = t.record->indexOf(name);
                    if (index < 0)
                        qCDebug(lcDecode)
                            << "member" << name << "of" << t.alias << "is not a field";
                    t.properties.append(index);
                }
            }
        }
        traits_.push_back(std::move(t));
        traits = &traits_.back();
    }
    if (traits->externalizable) return readExternal(*traits, start);

    DepthGuard guard(*in_, start);
    const qsizetype sealed = traits->names.size();
    in_->checkCount(sealed);
    if (traits->record) {
        const ClassRegistry::ClassInfo* info = traits->record;
        in_->charge(RECORD_COST);
        RecordPtr record(info->factory());
        const int slot = openSlot(QVariant::fromValue(record));
        for (qsizetype i = 0; i < sealed; ++i) {
            int index = traits->properties[i];
            if (index >= 0 && readField(record.get(), info->properties[index])) continue;
            QVariant v = readValue();
            if (index >= 0 && !ClassRegistry::writeMember(record.get(), info->properties[index], v))
                qCWarning(lcDecode) << "member" << traits->names[i] << "of" << traits->alias
                                    << "has an unexpected type; left at its default";
        }
        if (traits->dynamic) {
            for (;;) {
                QString name = readString();
                if (name.isEmpty()) break;
                QVariant v = readValue();
                int index = info->indexOf(name);
                if (index >= 0)
                    ClassRegistry::writeMember(record.get(), info->properties[index], v);
            }
        }
        // The slot already holds the record: only mark it complete.
        held_[slot].open = false;
        return held_[slot].value;
    }
    auto object = ObjectPtr::create(traits->alias, traits->dynamic);
    const int slot = openSlot(holding(std::move(object)));
    readMembers(*traits, *static_cast<const ObjectPtr*>(held_[slot].value.constData())->get());
    held_[slot].open = false;
    return held_[slot].value;
}

// Room for `room` member values, charged against the allocation bound when
// it is reserved (so that nested objects cannot hold more than the bound
// allows while they are read).
Q_ALWAYS_INLINE void Reader3::reserveMembers(detail::SlotArray& values, qsizetype room) {
    if (room <= values.capacity()) return;
    in_->charge(qint64(room - values.capacity()) * qint64(sizeof(detail::Slot)));
    values.reserve(room);
}

// One member value into the next slot, growing the room when it is full.
Q_ALWAYS_INLINE void Reader3::readMember(Object& target) {
    detail::SlotArray& values = target.values_;
    if (Q_UNLIKELY(values.size() == values.capacity()))
        reserveMembers(values, qMax<qsizetype>(4, 2 * values.capacity()));
    readSlot(*values.slot());
    values.commit();
}

void Reader3::readMembers(Traits& traits, Object& target) {
    const qsizetype sealed = traits.names.size();
    detail::SlotArray& values = target.values_;
    reserveMembers(values, sealed);
    for (qsizetype i = 0; i < sealed; ++i) readMember(target);
    target.sealedCount_ = int(sealed);
    if (!traits.dynamic) {
        target.names_ = traits.names;
        return;
    }
    // The names are checked against a known list as they come; only an
    // object whose names differ from every recent one builds a list of its own.
    QStringList shape;
    QStringList own;
    bool same = true;
    qsizetype count = sealed;
    for (;; ++count) {
        const QString& name = readString();
        // While the names are those of the known list, each member is only
        // its value.
        if (same && count > sealed && count < shape.size() &&
            shape.at(count).constData() == name.constData()) {
            readMember(target);
            continue;
        }
        if (name.isEmpty()) break;
        if (count == sealed) {
            // Room for as many members as the list found (each takes at
            // least two bytes of what is left).
            shape = shapeFor(traits, name);
            reserveMembers(values, qMin(qMax(shape.size(), sealed + 4), sealed + in_->left() / 2));
        }
        if (same && !(count < shape.size() && sameName(shape.at(count), name))) {
            same = false;
            own.reserve(count + 4);  // grows with the names actually read
            own.append(count == sealed ? traits.names : shape.mid(0, count));
        }
        if (!same) {
            in_->charge(qint64(sizeof(QString)));
            own.append(name);
        }
        readMember(target);
    }
    // An object smaller than the list it was sized by gives the room back.
    if (values.capacity() > 2 * values.size() + 4) {
        in_->refund(qint64(values.capacity() - values.size()) * qint64(sizeof(detail::Slot)));
        values.shrinkToFit();
    }
    if (count == sealed) {
        target.names_ = traits.names;
    } else if (same && count == shape.size()) {
        target.names_ = shape;
    } else {
        if (same) own = shape.mid(0, count);
        target.names_ = own;
        keepShape(traits, own);
    }
}

// A recent member list whose first dynamic name is `firstDynamic`, or none.
QStringList Reader3::shapeFor(const Traits& traits, const QString& firstDynamic) {
    const qsizetype at = traits.names.size();
    for (const QStringList& shape : traits.shapes)
        if (shape.size() > at && sameName(shape.at(at), firstDynamic)) return shape;
    return {};
}

void Reader3::keepShape(Traits& traits, const QStringList& names) {
    constexpr int KEPT = 8;
    if (traits.shapes.size() < KEPT) {
        traits.shapes.append(names);
    } else {
        traits.shapes[traits.nextShape] = names;
        traits.nextShape = (traits.nextShape + 1) % KEPT;
    }
}

// The common field types go straight from the wire into the record, without
// a QVariant in between, when the value has the field's own wire type (or is
// missing). Anything else (references, conversions) reads nothing here and
// returns false, for the general path.
bool Reader3::readField(QObject* record, const ClassRegistry::Property& p) {
    using P = ClassRegistry::Property;
    if (in_->left() < 2) return false;
    const quint8 marker = *in_->at(in_->pos());
    const bool missing = marker <= 0x01;
    switch (p.conversion) {
        case P::String:
            if (marker != 0x06 && !missing) return false;
            break;
        case P::Int:
            if (marker != 0x04 && !missing) return false;
            break;
        case P::Double:
            if (marker != 0x05 && marker != 0x04 && !missing) return false;
            break;
        case P::Bool:
            if (marker != 0x02 && marker != 0x03 && !missing) return false;
            break;
        case P::DateTime:
            // Only an inline date (never a reference to an earlier one).
            if (!missing && (marker != 0x08 || *in_->at(in_->pos() + 1) != 0x01)) return false;
            break;
        default:
            return false;
    }
    lastArrayCollection_ = false;
    in_->charge(VALUE_COST);
    in_->u8();
    if (missing) {
        switch (p.conversion) {
            case P::String: {
                const QString none;
                ClassRegistry::writeRaw(record, p, &none);
                return true;
            }
            case P::Int: {
                const int zero = 0;
                ClassRegistry::writeRaw(record, p, &zero);
                return true;
            }
            case P::Double: {
                const double nan = std::nan("");
                ClassRegistry::writeRaw(record, p, &nan);
                return true;
            }
            case P::Bool: {
                const bool no = false;
                ClassRegistry::writeRaw(record, p, &no);
                return true;
            }
            default: {
                const QDateTime none;
                ClassRegistry::writeRaw(record, p, &none);
                return true;
            }
        }
    }
    switch (marker) {
        case 0x06: {
            const QString& text = readString();
            ClassRegistry::writeRaw(record, p, &text);
            return true;
        }
        case 0x04: {
            const quint32 v = in_->u29();
            const int i = (v & 0x10000000) ? int(v) - 0x20000000 : int(v);
            if (p.conversion == P::Double) {
                const double d = i;
                ClassRegistry::writeRaw(record, p, &d);
            } else {
                ClassRegistry::writeRaw(record, p, &i);
            }
            return true;
        }
        case 0x05: {
            const double d = in_->f64();
            ClassRegistry::writeRaw(record, p, &d);
            return true;
        }
        case 0x02:
        case 0x03: {
            const bool b = marker == 0x03;
            ClassRegistry::writeRaw(record, p, &b);
            return true;
        }
        default: {  // 0x08, inline
            in_->u8();
            // A later reference may point at this date.
            dateSlot();
            const QDateTime dt = dateAt(in_->f64());
            ClassRegistry::writeRaw(record, p, &dt);
            return true;
        }
    }
}

QVariant Reader3::readExternal(const Traits& traits, qsizetype start) {
    DepthGuard guard(*in_, start);
    if (traits.alias == ARRAY_COLLECTION_ALIAS || traits.alias == OBJECT_PROXY_ALIAS) {
        const int slot = openSlot();
        QVariant v = readValue();
        closeSlot(slot, v);
        lastArrayCollection_ = traits.alias == ARRAY_COLLECTION_ALIAS;
        return v;
    }
    if (traits.alias == QLatin1String("DSK") || traits.alias == QLatin1String("DSA") ||
        traits.alias == QLatin1String("DSC"))
        return readCompactMessage(traits.alias, start);
    in_->failAt(start, DecodeError::UnknownExternalizable,
                QStringLiteral("externalizable class %1").arg(traits.alias));
}

// The compact forms of the acknowledgement, async and command messages: flag
// sequences saying which fields follow, level by level (message, async
// message, then command or acknowledgement). They decode to the same object
// as the full message, under its full alias.
QVariant Reader3::readCompactMessage(const QString& kind, qsizetype) {
    const QString alias = kind == QLatin1String("DSK")   ? ACKNOWLEDGE_MESSAGE_ALIAS
                          : kind == QLatin1String("DSC") ? COMMAND_MESSAGE_ALIAS
                                                         : ASYNC_MESSAGE_ALIAS;
    auto object = ObjectPtr::create(alias);
    const int slot = openSlot(QVariant::fromValue(object));

    auto readFlags = [this] {
        QList<quint8> flags;
        quint8 b;
        do {
            b = in_->u8();
            flags.append(b);
        } while (b & 0x80);
        return flags;
    };
    // Reads the value of each set flag bit from `known` up, and drops it.
    auto dropUnknown = [this](quint8 flags, int known) {
        for (int bit = known; bit < 7; ++bit)
            if (flags & (1 << bit)) readValue();
    };
    auto bytesOf = [](const QVariant& v) { return v.toByteArray(); };

    static const char* const messageFields[] = {"body",      "clientId",  "destination", "headers",
                                                "messageId", "timestamp", "timeToLive"};
    const QList<quint8> messageFlags = readFlags();
    for (qsizetype i = 0; i < messageFlags.size(); ++i) {
        const quint8 f = messageFlags[i];
        if (i == 0) {
            for (int bit = 0; bit < 7; ++bit)
                if (f & (1 << bit)) object->insert(QLatin1String(messageFields[bit]), readValue());
        } else if (i == 1) {
            if (f & 0x01)
                object->insert(QStringLiteral("clientId"), uuidText(bytesOf(readValue())));
            if (f & 0x02)
                object->insert(QStringLiteral("messageId"), uuidText(bytesOf(readValue())));
            dropUnknown(f, 2);
        } else {
            dropUnknown(f, 0);
        }
    }
    const QList<quint8> asyncFlags = readFlags();
    for (qsizetype i = 0; i < asyncFlags.size(); ++i) {
        const quint8 f = asyncFlags[i];
        if (i == 0) {
            if (f & 0x01) object->insert(QStringLiteral("correlationId"), readValue());
            if (f & 0x02)
                object->insert(QStringLiteral("correlationId"), uuidText(bytesOf(readValue())));
            dropUnknown(f, 2);
        } else {
            dropUnknown(f, 0);
        }
    }
    if (kind != QLatin1String("DSA")) {
        const QList<quint8> ownFlags = readFlags();
        for (qsizetype i = 0; i < ownFlags.size(); ++i) {
            const quint8 f = ownFlags[i];
            if (i == 0 && kind == QLatin1String("DSC")) {
                if (f & 0x01) object->insert(QStringLiteral("operation"), readValue());
                dropUnknown(f, 1);
            } else {
                dropUnknown(f, 0);
            }
        }
    }
    QVariant result = toRecordIfRegistered(object, registry_);
    closeSlot(slot, result);
    return result;
}

QVariant Reader3::readVector(quint8 marker, qsizetype start) {
    quint32 ref = in_->u29();
    if (!(ref & 1)) return reference(ref >> 1, start);
    const quint32 count = ref >> 1;
    const int itemSize = marker == 0x0F ? 8 : marker == 0x10 ? 1 : 4;
    in_->u8();  // fixed-length flag: nothing to keep
    in_->checkCount(count, itemSize);
    DepthGuard guard(*in_, start);
    const int slot = openSlot();
    QVariantList list;
    list.reserve(count);
    if (marker == 0x10) readString();  // element type name
    for (quint32 i = 0; i < count; ++i) {
        switch (marker) {
            case 0x0D:
                list.append(int(in_->u32()));
                break;
            case 0x0E:
                list.append(uint(in_->u32()));
                break;
            case 0x0F:
                list.append(in_->f64());
                break;
            default:
                list.append(readValue());
        }
    }
    in_->charge(VALUE_COST * count);
    closeSlot(slot, list);
    return list;
}

QVariant Reader3::readDictionary(qsizetype start) {
    quint32 ref = in_->u29();
    if (!(ref & 1)) return reference(ref >> 1, start);
    const quint32 count = ref >> 1;
    in_->u8();  // weak-keys flag
    in_->checkCount(count, 2);
    DepthGuard guard(*in_, start);
    const int slot = openSlot();
    QVariantList pairs;
    pairs.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        QVariant key = readValue();
        QVariant value = readValue();
        pairs.append(QVariant(QVariantList{key, value}));
    }
    closeSlot(slot, pairs);
    return pairs;
}

}  // namespace nimbi::amf
