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

// Makes `slot`, an empty variant, hold `value`, moved in rather than copied
// (which, for shared pointers, would touch the reference counts twice more).
template <class T>
void holdIn(QVariant& slot, T&& value) {
    using V = std::decay_t<T>;
    slot.~QVariant();
    new (&slot) QVariant(QMetaType::fromType<V>());
    *static_cast<V*>(slot.data()) = std::forward<T>(value);
}

// The 29-bit integer at `p`, whose four bytes the caller has checked, and
// its length in `*length`.
inline quint32 u29At(const unsigned char* p, int* length) {
    quint32 v = 0;
    for (int i = 0; i < 3; ++i) {
        if (!(p[i] & 0x80)) {
            *length = i + 1;
            return v << 7 | p[i];
        }
        v = v << 7 | (p[i] & 0x7F);
    }
    *length = 4;
    return v << 8 | p[3];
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

Reader3::~Reader3() {
    forgetStrings();
}

// The string table's texts are borrowed from the text blocks (see
// readNewString), which hold the one reference to them.
void Reader3::forgetStrings() {
    for (QString& s : strings_) TextBlock::forget(s);
    strings_.clear();
}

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
    forgetStrings();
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

// The table entry of a value still being read, empty until the reader puts
// the value in (at once for an object, which its members may refer back
// to); returns its index in `held_`.
int Reader3::openSlot() {
    in_->charge(OBJECT_COST);
    if (!tablesReserved_) reserveTables();
    const int index = int(held_.size());
    held_.emplace_back().open = true;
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
    if (entry == OPEN_WRAPPER)
        in_->failAt(start, DecodeError::UnsupportedCycle,
                    QStringLiteral("object reference %1 points into itself").arg(index));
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
    QString& entry = strings_.emplace_back();
    texts_.decodeBorrowed(entry, p, len);
    stringCount_ = quint32(strings_.size());
    return entry;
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
        // The list is made inside the variant, which copying it in would not
        // save (a variant copies a list it is given).
        holdIn(result, QVariantList(count));
        QVariant* items = static_cast<QVariantList*>(result.data())->data();
        for (quint32 i = 0; i < count; ++i) readItemInto(items + i);
    } else {
        // A mixed array: the dense items under their index, as ECMAScript sees them.
        for (quint32 i = 0; i < count; ++i) assoc.insert(QString::number(i), readValue());
        result = assoc;
    }
    // The array's form, not that of the last value read inside it.
    lastArrayCollection_ = false;
    closeSlot(slot, result);
    return result;
}

// Which wire values a field takes straight from the wire, without a
// QVariant in between: its own wire type, or missing (undefined, null). An
// integer goes into a double field as well. A date is taken inline only
// (never as a reference to an earlier one), which readField checks.
Reader3::Field Reader3::fieldFor(const ClassRegistry::Property& p) {
    using P = ClassRegistry::Property;
    constexpr quint32 missing = 1u << 0x00 | 1u << 0x01;
    Field f;
    f.property = &p;
    switch (p.conversion) {
        case P::String:
            f.direct = missing | 1u << 0x06;
            break;
        case P::Int:
            f.direct = missing | 1u << 0x04;
            break;
        case P::Double:
            f.direct = missing | 1u << 0x04 | 1u << 0x05;
            break;
        case P::Bool:
            f.direct = missing | 1u << 0x02 | 1u << 0x03;
            break;
        case P::DateTime:
            f.direct = missing | 1u << 0x08;
            break;
        case P::Other:
            f.writePointer = ClassRegistry::pointerWriter(p.type);
            break;
        default:
            break;
    }
    return f;
}

// A reference to a complete shared record, for a field holding one: the
// record goes from the table into the field without a variant in between.
// Returns false, reading nothing, for anything else.
Q_ALWAYS_INLINE bool Reader3::readRecordReference(QObject* record, const Field& f) {
    if (in_->left() < 5) return false;
    const unsigned char* p = in_->at(in_->pos());
    if (*p != 0x0A) return false;
    int length;
    const quint32 ref = u29At(p + 1, &length);
    if (ref & 1 || (ref >> 1) >= quint32(objects_.size())) return false;
    const qint64 entry = objects_[ref >> 1];
    if (entry >= 0 || entry == OPEN_WRAPPER) return false;
    const Held& held = held_[size_t(~entry)];
    if (held.open || held.value.metaType() != QMetaType::fromType<RecordPtr>()) return false;
    // As readValue() would: charged at the marker, then the marker and the reference.
    in_->charge(VALUE_COST);
    in_->setPos(in_->pos() + 1 + length);
    f.writePointer(record, *f.property, *static_cast<const RecordPtr*>(held.value.constData()));
    return true;
}

// One sealed member of a record: the common field types straight into the
// field, a shared record into a record field without the general
// conversion, anything else read whole and converted as the field wants.
Q_ALWAYS_INLINE void Reader3::readRecordMember(QObject* record, const Traits& traits, qsizetype i) {
    const Field& f = traits.fields[size_t(i)];
    if (in_->left() >= 2) {
        const quint8 marker = *in_->at(in_->pos());
        if (marker < 32 && (f.direct >> marker & 1) && readField(record, *f.property, marker))
            return;
    }
    if (f.writePointer && readRecordReference(record, f)) return;
    const QVariant v = readValue();
    if (!f.property) return;
    if (f.writePointer && v.metaType() == QMetaType::fromType<RecordPtr>()) {
        f.writePointer(record, *f.property, *static_cast<const RecordPtr*>(v.constData()));
        return;
    }
    if (!ClassRegistry::writeMember(record, *f.property, v))
        qCWarning(lcDecode) << "member" << traits.names[i] << "of" << traits.alias
                            << "has an unexpected type; left at its default";
}

// A value that the field takes directly (see fieldFor), from its marker on,
// with at least two bytes of input left. Returns false, reading nothing,
// for a date reference.
Q_ALWAYS_INLINE bool Reader3::readField(QObject* record, const ClassRegistry::Property& p,
                                        quint8 marker) {
    using P = ClassRegistry::Property;
    if (marker == 0x08 && *in_->at(in_->pos() + 1) != 0x01) return false;
    in_->charge(VALUE_COST);
    in_->setPos(in_->pos() + 1);
    // Tested one by one, most common first: a branch each predicts the
    // fixed order of a record's fields better than one jump through a table.
    if (marker == 0x06) {
        const QString& text = readString();
        ClassRegistry::writeRaw(record, p, &text);
        return true;
    }
    if (marker == 0x08) {
        in_->setPos(in_->pos() + 1);
        // A later reference may point at this date.
        dateSlot();
        const QDateTime dt = dateAt(in_->f64());
        ClassRegistry::writeRaw(record, p, &dt);
        return true;
    }
    if (marker == 0x05) {
        const double d = in_->f64();
        ClassRegistry::writeRaw(record, p, &d);
        return true;
    }
    if (marker == 0x04) {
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
    if (marker >= 0x02) {
        const bool b = marker == 0x03;
        ClassRegistry::writeRaw(record, p, &b);
        return true;
    }
    // Missing: the field's empty value.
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
        if (t.externalizable) {
            if (t.alias == ARRAY_COLLECTION_ALIAS)
                t.external = Traits::Collection;
            else if (t.alias == OBJECT_PROXY_ALIAS)
                t.external = Traits::Proxy;
            else if (t.alias == QLatin1String("DSK") || t.alias == QLatin1String("DSA") ||
                     t.alias == QLatin1String("DSC"))
                t.external = Traits::CompactMessage;
        } else {
            in_->checkCount(count);
            t.names.reserve(count);
            for (quint32 i = 0; i < count; ++i) t.names.append(readString());
            // The member-to-property lookup is made once here, for every
            // object that uses these traits.
            if (registry_ && !t.alias.isEmpty()) t.record = registry_->byAlias(t.alias);
            if (t.record) {
                t.fields.reserve(count);
                for (const QString& name : std::as_const(t.names)) {
                    const int index = t.record->indexOf(name);
                    if (index < 0) {
                        qCDebug(lcDecode)
                            << "member" << name << "of" << t.alias << "is not a field";
                        t.fields.emplace_back();
                    } else {
                        t.fields.push_back(fieldFor(t.record->properties[index]));
                    }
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
        // The table's entry owns the record from the start (a member may
        // refer back to it); the record itself stays where it is while the
        // table grows.
        const int slot = openSlot();
        holdIn(held_[size_t(slot)].value, RecordPtr(info->factory()));
        QObject* record = static_cast<const RecordPtr*>(held_[slot].value.constData())->get();
        for (qsizetype i = 0; i < sealed; ++i) readRecordMember(record, *traits, i);
        if (traits->dynamic) {
            for (;;) {
                QString name = readString();
                if (name.isEmpty()) break;
                QVariant v = readValue();
                int index = info->indexOf(name);
                if (index >= 0) ClassRegistry::writeMember(record, info->properties[index], v);
            }
        }
        // The slot already holds the record: only mark it complete.
        held_[slot].open = false;
        lastArrayCollection_ = false;
        return held_[slot].value;
    }
    auto object = ObjectPtr::create(traits->alias, traits->dynamic);
    const int slot = openSlot();
    holdIn(held_[size_t(slot)].value, std::move(object));
    readMembers(*traits, *static_cast<const ObjectPtr*>(held_[slot].value.constData())->get());
    held_[slot].open = false;
    lastArrayCollection_ = false;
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

QVariant Reader3::readExternal(const Traits& traits, qsizetype start) {
    DepthGuard guard(*in_, start);
    if (traits.external == Traits::Collection || traits.external == Traits::Proxy) {
        // The wrapper's table entry stands for the value it wraps. While
        // that is read, a reference to the wrapper is a cycle.
        in_->charge(OBJECT_COST);
        if (!tablesReserved_) reserveTables();
        const size_t entry = objects_.size();
        objects_.push_back(OPEN_WRAPPER);
        const size_t before = held_.size();
        QVariant v = readValue();
        if (held_.size() > before) {
            // A value with an entry of its own takes the one after the
            // wrapper's, before anything inside it: both refer to it.
            objects_[entry] = ~qint64(before);
        } else {
            objects_[entry] = ~qint64(held_.size());
            held_.push_back(Held{v, false});
        }
        lastArrayCollection_ = traits.external == Traits::Collection;
        return v;
    }
    if (traits.external == Traits::CompactMessage) return readCompactMessage(traits.alias, start);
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
    const int slot = openSlot();
    held_[size_t(slot)].value = QVariant::fromValue(object);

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
    lastArrayCollection_ = false;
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
    lastArrayCollection_ = false;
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
    lastArrayCollection_ = false;
    closeSlot(slot, pairs);
    return pairs;
}

}  // namespace nimbi::amf
