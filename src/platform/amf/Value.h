#pragma once

// How AMF values look once decoded, and the few wrapper types the encoders
// understand.
//
// A decoded value is always a QVariant:
//   AMF undefined              -> an invalid QVariant (QVariant())
//   AMF null                   -> QVariant::fromValue(nullptr)   (see amf::null())
//   boolean                    -> bool
//   AMF3 integer               -> int
//   number / double            -> double (NaN kept)
//   string, long string, XML   -> QString (XML is kept as text, never parsed)
//   date                       -> QDateTime in UTC
//   byte array                 -> QByteArray
//   dense array, strict array,
//   ArrayCollection, vector    -> QVariantList
//   dictionary                 -> QVariantList of [key, value] QVariantLists
//   ECMA array, associative
//   (mixed) array              -> QVariantMap
//   anonymous object           -> amf::ObjectPtr with an empty alias
//   typed object, alias not
//   registered                 -> amf::ObjectPtr (QSharedPointer<amf::Object>)
//
// An amf::ObjectPtr converts to a QVariantMap of its members
// (QVariant::toMap() works on it), for readers that want a map.
//   typed object, alias
//   registered                 -> QSharedPointer<QObject>, built by the
//                                 ClassRegistry factory
//
// Ownership: every decoded object is parent-less and owned by shared
// pointers only. Whoever holds the QVariant (or a copy of the pointer) keeps
// the object alive, and the last holder frees it; nothing else owns it. The
// same object referenced twice on the wire decodes to the same pointer. A
// cycle is broken at its back edge: a reference to an amf::Object that is
// still being decoded is held as an amf::WeakObjectPtr, so a decoded graph
// never keeps itself alive. Cycles through values that have no identity in
// this model (lists, maps, records) are rejected with a decode error.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWeakPointer>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>

namespace nimbi::amf {

inline QVariant null() {
    return QVariant::fromValue(nullptr);
}
inline bool isNull(const QVariant& v) {
    return v.metaType().id() == QMetaType::Nullptr;
}
inline bool isUndefined(const QVariant& v) {
    return !v.isValid();
}
// Null or undefined: "no value" for a field.
inline bool isMissing(const QVariant& v) {
    return !v.isValid() || isNull(v);
}

namespace detail {

// A date from the wire's milliseconds since the epoch; outside the
// ECMAScript date range (or NaN) an invalid date.
inline QDateTime dateFromMsecs(double ms) {
    if (std::isfinite(ms) && std::fabs(ms) <= 8.64e15)
        return QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC);
    return QDateTime();
}

// One member value of an amf::Object in 16 bytes. The kinds a page of
// records is made of are kept in place: undefined, null, flags, integers,
// doubles, dates (as the wire's milliseconds), texts and lists (their shared
// data, the same reference a QString or QVariantList holds, so a member costs
// no copy of its characters or items). Every other value is held whole as a
// QVariant of its own. A QVariant is made only when a reader asks for the
// value.
class Slot {
public:
    enum Kind : quint8 {
        Undefined,
        Null,
        False,
        True,
        Int,
        Double,
        Date,
        Text,
        RawText,
        List,
        Held
    };

    Slot() = default;
    Slot(const Slot& other) { copyFrom(other); }
    Slot(Slot&& other) noexcept {
        std::memcpy(static_cast<void*>(this), &other, sizeof(Slot));
        other.kind_ = Undefined;
    }
    Slot& operator=(const Slot& other) {
        if (this != &other) {
            Slot copy(other);
            swap(copy);
        }
        return *this;
    }
    Slot& operator=(Slot&& other) noexcept {
        swap(other);
        return *this;
    }
    // A slot is plain bytes and a reference: it moves as its bytes.
    void swap(Slot& other) noexcept {
        alignas(Slot) unsigned char tmp[sizeof(Slot)];
        std::memcpy(tmp, static_cast<void*>(this), sizeof(Slot));
        std::memcpy(static_cast<void*>(this), &other, sizeof(Slot));
        std::memcpy(static_cast<void*>(&other), tmp, sizeof(Slot));
    }
    ~Slot() {
        if (kind_ >= Text) release();
    }

    Kind kind() const { return Kind(kind_); }
    bool isArrayCollection() const { return collection_; }
    void setArrayCollection(bool on) { collection_ = on; }

    // The setters expect an empty slot (as constructed, or after clear()).
    void setUndefined() { kind_ = Undefined; }
    void setNull() { kind_ = Null; }
    void setBool(bool b) { kind_ = b ? True : False; }
    void setInt(int i) {
        bits_ = quint64(qint64(i));
        kind_ = Int;
    }
    void setDouble(double d) {
        std::memcpy(&bits_, &d, sizeof d);
        kind_ = Double;
    }
    // A date as the wire's milliseconds since the epoch (any value: one
    // outside the date range reads back as an invalid date).
    void setDate(double ms) {
        std::memcpy(&bits_, &ms, sizeof ms);
        kind_ = Date;
    }
    // Shares the text's data, as a copy of the QString would.
    Q_ALWAYS_INLINE void setText(const QString& text) {
        // Reading the data pointer neither detaches nor changes the text.
        QStringPrivate& d = const_cast<QString&>(text).data_ptr();
        if (!d.d_ptr()) {
            if (quint64(d.size) <= 0xFFFFFFFFu) {
                bits_ = quint64(quintptr(d.data()));
                size_ = quint32(d.size);
                kind_ = RawText;
                return;
            }
        } else if (share(d.d_ptr(), d.data(), d.size)) {
            kind_ = Text;
            return;
        }
        setHeld(QVariant(text));
    }
    // Shares the list's items, as a copy of the QVariantList would.
    void setList(const QVariantList& list) {
        // A QList is its data pointer alone (header, first item, size);
        // QList gives no access to it, so it is read as those three words.
        static_assert(sizeof(QVariantList) == sizeof(QArrayDataPointer<QVariant>));
        struct Words {
            QTypedArrayData<QVariant>* header;
            QVariant* data;
            qsizetype size;
        } d;
        std::memcpy(&d, static_cast<const void*>(&list), sizeof d);
        if (d.header && share(d.header, d.data, d.size)) {
            kind_ = List;
            return;
        }
        setHeld(QVariant(list));
    }
    void setHeld(QVariant&& value) {
        bits_ = quint64(quintptr(new QVariant(std::move(value))));
        kind_ = Held;
    }
    // Any value: the compact kinds are recognised, the rest is held whole.
    void setValue(const QVariant& value);
    void setValue(QVariant&& value);
    void clear() {
        if (kind_ >= Text) release();
        kind_ = Undefined;
        collection_ = false;
    }

    bool boolValue() const { return kind_ == True; }
    int intValue() const { return int(qint64(bits_)); }
    double doubleValue() const {
        double d;
        std::memcpy(&d, &bits_, sizeof d);
        return d;
    }
    // Text and RawText only.
    QString text() const {
        if (kind_ == RawText)
            return QString(QStringPrivate(nullptr, reinterpret_cast<char16_t*>(quintptr(bits_)),
                                          qsizetype(size_)));
        auto* header = reinterpret_cast<QTypedArrayData<char16_t>*>(quintptr(bits_));
        header->ref();
        return QString(QStringPrivate(header, const_cast<char16_t*>(textData()), qsizetype(size_)));
    }
    // The text's characters and length, without a QString (Text and RawText only).
    const char16_t* textData() const {
        if (kind_ == RawText) return reinterpret_cast<const char16_t*>(quintptr(bits_));
        return reinterpret_cast<char16_t*>(reinterpret_cast<char*>(quintptr(bits_)) +
                                           qptrdiff(offset_) * 2);
    }
    qsizetype textSize() const { return qsizetype(size_); }
    // List only: a list sharing the items.
    QVariantList list() const {
        // The reference taken here is the one the list keeps (it copies the
        // pointer it is given, which lets go of its own on the way out).
        listHeader()->ref();
        return QVariantList(
            QArrayDataPointer<QVariant>(listHeader(), listItems(), qsizetype(size_)));
    }
    qsizetype listSize() const { return qsizetype(size_); }
    const QVariant* listData() const { return listItems(); }
    // The held value (Held only).
    const QVariant& held() const { return *reinterpret_cast<const QVariant*>(quintptr(bits_)); }

    QVariant toVariant() const;

private:
    // Keeps a reference to shared array data whose first element is at most
    // 128 KB past its header (as with any array that Qt allocated).
    Q_ALWAYS_INLINE bool share(QArrayData* header, const void* data, qsizetype size) {
        const qptrdiff offset =
            reinterpret_cast<const char*>(data) - reinterpret_cast<const char*>(header);
        if (offset < 0 || offset / 2 > 0xFFFF || (offset & 1) || quint64(size) > 0xFFFFFFFFu)
            return false;
        header->ref();
        bits_ = quint64(quintptr(header));
        size_ = quint32(size);
        offset_ = quint16(offset / 2);
        return true;
    }
    QTypedArrayData<QVariant>* listHeader() const {
        return reinterpret_cast<QTypedArrayData<QVariant>*>(quintptr(bits_));
    }
    QVariant* listItems() const {
        return reinterpret_cast<QVariant*>(reinterpret_cast<char*>(quintptr(bits_)) +
                                           qptrdiff(offset_) * 2);
    }
    void copyFrom(const Slot& other) {
        std::memcpy(static_cast<void*>(this), &other, sizeof(Slot));
        if (kind_ == Text || kind_ == List)
            reinterpret_cast<QArrayData*>(quintptr(bits_))->ref();
        else if (kind_ == Held)
            bits_ = quint64(quintptr(new QVariant(other.held())));
    }
    void release() {
        if (kind_ == Text) {
            // Hands the reference back through a QString, which frees the
            // data when it was the last one.
            QStringPrivate owner(reinterpret_cast<QTypedArrayData<char16_t>*>(quintptr(bits_)),
                                 nullptr, 0);
        } else if (kind_ == List) {
            // The same for a list, which destroys its items when it was the last.
            QArrayDataPointer<QVariant> owner(listHeader(), listItems(), qsizetype(size_));
        } else if (kind_ == Held) {
            delete reinterpret_cast<QVariant*>(quintptr(bits_));
        }
    }

    quint64 bits_ = 0;
    quint32 size_ = 0;
    quint16 offset_ = 0;
    quint8 kind_ = Undefined;
    bool collection_ = false;
};
static_assert(sizeof(Slot) == 16);

// The member values of an amf::Object: a plain growable array of slots that
// the reader fills in place.
class SlotArray {
public:
    SlotArray() = default;
    SlotArray(const SlotArray& other);
    SlotArray& operator=(const SlotArray& other);
    SlotArray(SlotArray&& other) noexcept { swap(other); }
    SlotArray& operator=(SlotArray&& other) noexcept {
        swap(other);
        return *this;
    }
    ~SlotArray();
    void swap(SlotArray& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

    qsizetype size() const { return size_; }
    qsizetype capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    const Slot& operator[](qsizetype i) const { return data_[i]; }
    Slot& operator[](qsizetype i) { return data_[i]; }

    void reserve(qsizetype n);
    // Gives back the room past the last value.
    void shrinkToFit();
    void append(const QVariant& value) { slot()->setValue(value), commit(); }
    void insert(qsizetype i, const QVariant& value);
    // An empty slot past the last one, to fill; commit() counts it.
    Slot* slot() {
        if (size_ == capacity_) reserve(capacity_ ? 2 * capacity_ : 4);
        return new (data_ + size_) Slot;
    }
    void commit() { ++size_; }

private:
    Slot* data_ = nullptr;
    qsizetype size_ = 0;
    qsizetype capacity_ = 0;
};

}  // namespace detail

// A typed object whose alias has no registered class, or one built by the
// codec itself (the compact remoting messages). It keeps the alias, the order
// of the sealed members and the dynamic members as received, so that it
// encodes back to the same traits and member order.
//
// Members are stored as two parallel lists, names and values. The name list
// is implicitly shared: every object decoded from one traits block (and
// carrying the same dynamic members) holds the same list, so a page of
// records costs one 16-byte slot per member and no name per member.
class Object {
public:
    Object() = default;
    explicit Object(QString alias, bool dynamic = false)
        : alias_(std::move(alias)), dynamic_(dynamic) {}

    const QString& alias() const { return alias_; }
    void setAlias(const QString& alias) { alias_ = alias; }
    bool isDynamic() const { return dynamic_; }
    void setDynamic(bool dynamic) { dynamic_ = dynamic; }

    // Sealed members first (in traits order), then dynamic ones.
    qsizetype memberCount() const { return values_.size(); }
    bool isEmpty() const { return values_.empty(); }
    int sealedCount() const { return sealedCount_; }
    const QStringList& memberNames() const { return names_; }
    const QString& nameAt(qsizetype i) const { return names_.at(i); }
    QVariant valueAt(qsizetype i) const { return values_[i].toVariant(); }
    // The member as stored, for readers that walk many values (no QVariant
    // is made for the compact kinds).
    const detail::Slot& slotAt(qsizetype i) const { return values_[i]; }
    // The member arrived as the protocol's list collection and is written back so.
    bool isArrayCollectionAt(qsizetype i) const { return values_[i].isArrayCollection(); }

    bool contains(const QString& name) const { return indexOf(name) >= 0; }
    int indexOf(const QString& name) const;
    // The member's value, or an invalid QVariant when there is no such member.
    QVariant value(const QString& name) const;

    // Sets a sealed member, adding it after the other sealed members if new.
    void insert(const QString& name, const QVariant& value, bool arrayCollection = false);
    // Sets a dynamic member (marks the object dynamic), adding it at the end if new.
    void insertDynamic(const QString& name, const QVariant& value);

private:
    friend class Reader3;
    friend class Reader0;

    QString alias_;
    bool dynamic_ = false;
    int sealedCount_ = 0;
    QStringList names_;
    detail::SlotArray values_;
};

using ObjectPtr = QSharedPointer<Object>;
using WeakObjectPtr = QWeakPointer<Object>;
using RecordPtr = QSharedPointer<QObject>;

// Makes QVariant::toMap() work on amf::ObjectPtr values. The readers call
// it; call it yourself before converting values you built.
void registerConverters();

// The held object of a decoded typed value (amf::Object or weak back
// reference), or null.
ObjectPtr toObject(const QVariant& v);
// The record held by a decoded typed value, or null.
RecordPtr toRecord(const QVariant& v);

// Encoder wrappers.

// In an AMF0 value: written as the switch marker 0x11 followed by the AMF3
// encoding of `value`.
struct Amf3Value {
    QVariant value;
};

// In an AMF0 value: the switch marker 0x11 followed by these bytes, which are
// one AMF3 value encoded earlier (so that a call's arguments are snapshotted
// when the call is made).
struct EncodedAmf3 {
    QByteArray bytes;
};

// An AMF3 XML value (marker 0x0B) or, in AMF0, an XML document (0x0F).
struct Xml {
    QString text;
};

// A list written as the protocol's list collection
// (flex.messaging.io.ArrayCollection) rather than a plain array.
struct ArrayCollection {
    QVariantList items;
};

// One of the AMF3 vectors (0x0D-0x10). Decoding gives a plain QVariantList;
// this type is for writing one.
struct Vector {
    enum Kind { Int, UInt, Double, Object };
    Kind kind = Object;
    bool fixed = false;
    QString typeName;  // object vectors only; "" for Vector.<*>
    QVariantList items;
};

// An AMF3 dictionary; decoding gives a list of [key, value] pairs.
struct Dictionary {
    bool weakKeys = false;
    QList<QPair<QVariant, QVariant>> entries;
};

inline const QString ARRAY_COLLECTION_ALIAS = QStringLiteral("flex.messaging.io.ArrayCollection");
inline const QString OBJECT_PROXY_ALIAS = QStringLiteral("flex.messaging.io.ObjectProxy");
inline const QString ACKNOWLEDGE_MESSAGE_ALIAS =
    QStringLiteral("flex.messaging.messages.AcknowledgeMessage");
inline const QString ASYNC_MESSAGE_ALIAS = QStringLiteral("flex.messaging.messages.AsyncMessage");
inline const QString COMMAND_MESSAGE_ALIAS =
    QStringLiteral("flex.messaging.messages.CommandMessage");

}  // namespace nimbi::amf

Q_DECLARE_METATYPE(nimbi::amf::ObjectPtr)
Q_DECLARE_METATYPE(nimbi::amf::WeakObjectPtr)
Q_DECLARE_METATYPE(nimbi::amf::Amf3Value)
Q_DECLARE_METATYPE(nimbi::amf::EncodedAmf3)
Q_DECLARE_METATYPE(nimbi::amf::Xml)
Q_DECLARE_METATYPE(nimbi::amf::ArrayCollection)
Q_DECLARE_METATYPE(nimbi::amf::Vector)
Q_DECLARE_METATYPE(nimbi::amf::Dictionary)
