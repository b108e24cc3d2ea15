#pragma once

// Building blocks of the wire records.
//
// A record is a QObject whose wire fields are Q_PROPERTYs: readable, writable,
// stored and notifying. The AMF registry sends exactly those (inherited ones
// included), so a field's C++ type is its wire type:
//
//   QString            text; a null QString is a missing text
//   int                32-bit integer, 0 until set
//   double             64-bit real, NaN until set
//   bool               Boolean, false until set
//   QDateTime          date; an invalid QDateTime is a missing date
//   QSharedPointer<T>  nested record, null when missing
//   QVariant           a list: invalid when missing, else a QVariantList whose
//                      items are records (RecordPtr) or plain values; or an
//                      untyped value
//
// Ownership: records are shared. The AMF decoder hands every record out as a
// QSharedPointer, a record holds its nested records and the records of its
// lists by shared pointer, and the last holder frees them; no record is ever
// the QObject parent of another. Build records with makeRecord<T>() when they
// go into another record or a list. A raw QObject* item in a list is only
// referred to: its owner keeps it alive while the list is used.
//
// Setters act only when the value differs, and then emit the field's signal.

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cmath>
#include <limits>

namespace nimbi::domain::field {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// Value equality as the records use it to decide whether a write is a change:
// NaN equals NaN, a missing text is not the empty text, dates by instant.
inline bool same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}
inline bool same(const QString& a, const QString& b) {
    return a.isNull() == b.isNull() && a == b;
}
inline bool same(const QDateTime& a, const QDateTime& b) {
    if (a.isValid() != b.isValid()) return false;
    return !a.isValid() || a == b;
}
bool same(const QVariant& a, const QVariant& b);
template <typename T>
bool same(const T& a, const T& b) {
    return a == b;
}

// The value of a field before anything is set.
template <typename T>
T initial() {
    return T{};
}
template <>
inline double initial<double>() {
    return NOT_A_NUMBER;
}

// The empty (not missing) text.
inline QString emptyText() {
    return QStringLiteral("");
}

// Trimmed, a missing text counting as the empty text.
inline QString trimmed(const QString& text) {
    return text.isNull() ? emptyText() : text.trimmed();
}

// Exact text equality in which a missing text equals only a missing text.
inline bool sameText(const QString& a, const QString& b) {
    return same(a, b);
}

using RecordPtr = QSharedPointer<QObject>;

// A new record of type T, shared.
template <typename T>
QSharedPointer<T> makeRecord() {
    return QSharedPointer<T>(new T);
}

// The record an item of a list holds (a RecordPtr or a raw QObject*), or null.
QObject* objectOf(const QVariant& item);
// An item of a list holding this record.
inline QVariant item(const RecordPtr& record) {
    return QVariant::fromValue(record);
}

// A list value in its stored form: missing (null or undefined) as an invalid
// QVariant, any sequence as a QVariantList, anything else unchanged.
QVariant normalized(const QVariant& value);

// The items of a list field; a missing list gives an empty list.
QVariantList items(const QVariant& list);
// True when the list field is missing.
inline bool isMissing(const QVariant& list) {
    return !list.isValid() || list.isNull();
}

// The records of a list field that are of type T (others are skipped), as
// plain pointers: valid while the list holds them.
template <typename T>
QList<T*> recordsOf(const QVariant& list) {
    QList<T*> out;
    const QVariantList all = items(list);
    out.reserve(all.size());
    for (const QVariant& entry : all) {
        if (T* record = qobject_cast<T*>(objectOf(entry))) out.append(record);
    }
    return out;
}

// The shared records of a list field that are of type T.
template <typename T>
QList<QSharedPointer<T>> sharedRecordsOf(const QVariant& list) {
    QList<QSharedPointer<T>> out;
    for (const QVariant& entry : items(list)) {
        if (entry.metaType() != QMetaType::fromType<RecordPtr>()) continue;
        if (auto record = qSharedPointerObjectCast<T>(entry.value<RecordPtr>())) {
            out.append(record);
        }
    }
    return out;
}

// The items of a list field with every record as a plain QObject*, for a
// QML view to show: valid while the list holds the records.
QVariantList objectList(const QVariant& list);

// A list field holding the given records.
template <typename T>
QVariant listOf(const QList<QSharedPointer<T>>& records) {
    QVariantList out;
    out.reserve(records.size());
    for (const QSharedPointer<T>& record : records) out.append(item(record));
    return out;
}

// A number as text in plain decimal notation, never in exponent form: whole
// numbers without a fraction ("123456789012", "-1"), "NaN" for not-a-number.
QString numberText(double value);

}  // namespace nimbi::domain::field

// A plain value field: NIMBI_FIELD(QString, nom, setNom).
#define NIMBI_FIELD(Type, name, setter) \
    NIMBI_FIELD_INIT(Type, name, setter, ::nimbi::domain::field::initial<Type>())

// A plain value field with its own initial value.
#define NIMBI_FIELD_INIT(Type, name, setter, init) \
    NIMBI_FIELD_IMPL(Type, name, setter, init, (void)0)

// A plain value field whose change also changes a derived property: `also` is
// the derived property's signal, emitted after the field's own.
#define NIMBI_FIELD_WITH(Type, name, setter, init, also) \
    NIMBI_FIELD_IMPL(Type, name, setter, init, emit also())

#define NIMBI_FIELD_IMPL(Type, name, setter, init, afterChange)       \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed) \
public:                                                               \
    Type name() const {                                               \
        return name##_;                                               \
    }                                                                 \
    void setter(const Type& value) {                                  \
        if (::nimbi::domain::field::same(name##_, value)) return;     \
        name##_ = value;                                              \
        emit name##Changed();                                         \
        afterChange;                                                  \
    }                                                                 \
    Q_SIGNAL void name##Changed();                                    \
                                                                      \
private:                                                              \
    Type name##_ = init;

// A nested record: NIMBI_RECORD_FIELD(Email, email, setEmail); null when missing.
#define NIMBI_RECORD_FIELD(Type, name, setter)                                        \
    Q_PROPERTY(QSharedPointer<Type> name READ name WRITE setter NOTIFY name##Changed) \
public:                                                                               \
    QSharedPointer<Type> name() const {                                               \
        return name##_;                                                               \
    }                                                                                 \
    void setter(const QSharedPointer<Type>& value) {                                  \
        if (name##_ == value) return;                                                 \
        name##_ = value;                                                              \
        emit name##Changed();                                                         \
    }                                                                                 \
    Q_SIGNAL void name##Changed();                                                    \
                                                                                      \
private:                                                                              \
    QSharedPointer<Type> name##_;

// A list, or an untyped value: NIMBI_LIST_FIELD(comptes, setComptes). Missing is
// an invalid QVariant.
#define NIMBI_LIST_FIELD(name, setter) NIMBI_LIST_FIELD_INIT(name, setter, QVariant())

#define NIMBI_LIST_FIELD_INIT(name, setter, init)                          \
    Q_PROPERTY(QVariant name READ name WRITE setter NOTIFY name##Changed)  \
public:                                                                    \
    QVariant name() const {                                                \
        return name##_;                                                    \
    }                                                                      \
    void setter(const QVariant& value) {                                   \
        const QVariant stored = ::nimbi::domain::field::normalized(value); \
        if (::nimbi::domain::field::same(name##_, stored)) return;         \
        name##_ = stored;                                                  \
        emit name##Changed();                                              \
    }                                                                      \
    Q_SIGNAL void name##Changed();                                         \
                                                                           \
private:                                                                   \
    QVariant name##_ = init;
