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
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWeakPointer>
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

// The member values of an amf::Object: a plain growable array that the
// reader constructs values into in place (a decoded value lands in its slot
// without a temporary to move from and destroy).
class ValueArray {
public:
    ValueArray() = default;
    ValueArray(const ValueArray& other);
    ValueArray& operator=(const ValueArray& other);
    ValueArray(ValueArray&& other) noexcept { swap(other); }
    ValueArray& operator=(ValueArray&& other) noexcept {
        swap(other);
        return *this;
    }
    ~ValueArray();
    void swap(ValueArray& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

    qsizetype size() const { return size_; }
    qsizetype capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    const QVariant& operator[](qsizetype i) const { return data_[i]; }
    QVariant& operator[](qsizetype i) { return data_[i]; }

    void reserve(qsizetype n);
    // Gives back the room past the last value.
    void shrinkToFit();
    // Asks for the cache lines of the reserved room ahead of filling it.
    void prefetchRoom() const {
        const char* p = reinterpret_cast<const char*>(data_ + size_);
        const char* end = reinterpret_cast<const char*>(data_ + capacity_);
        for (; p < end; p += 64) __builtin_prefetch(p, 1);
    }
    void append(const QVariant& value) {
        QVariant copy(value);  // `value` may be one of ours, moved by growing
        new (slot()) QVariant(std::move(copy));
        ++size_;
    }
    void insert(qsizetype i, const QVariant& value);
    // Room for one more value, to construct in place; commit() counts it.
    void* slot() {
        if (size_ == capacity_) reserve(capacity_ ? 2 * capacity_ : 4);
        return data_ + size_;
    }
    void commit() { ++size_; }

private:
    QVariant* data_ = nullptr;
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
// records costs one value slot per member and no name per member.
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
    const QVariant& valueAt(qsizetype i) const { return values_[i]; }
    // The member arrived as the protocol's list collection and is written back so.
    bool isArrayCollectionAt(qsizetype i) const {
        return i < collections_.size() && collections_.at(i);
    }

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
    void setCollection(qsizetype i, bool arrayCollection);

    QString alias_;
    bool dynamic_ = false;
    int sealedCount_ = 0;
    QStringList names_;
    detail::ValueArray values_;
    // One flag per member, or empty while no member is a list collection.
    QList<bool> collections_;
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
