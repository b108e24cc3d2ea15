#pragma once

// Building blocks of the wire records.
//
// A record is a QObject whose wire fields are Q_PROPERTYs: readable, writable,
// stored and notifying. The AMF registry sends exactly those (inherited ones
// included), so a field's C++ type is its wire type:
//
//   QString    text; a null QString is a missing text
//   int        32-bit integer, 0 until set
//   double     64-bit real, NaN until set
//   bool       Boolean, false until set
//   QDateTime  date; an invalid QDateTime is a missing date
//   T*         nested record, or nullptr when missing
//   QVariant   a list (invalid when missing, else a QVariantList whose items are
//              records as QObject* or plain values) or an untyped value
//
// Ownership: a record owns the nested records it is given that have no owner yet
// (they become its QObject children, so a decoded tree is freed with its root);
// a record given an object that already has a parent only refers to it, and the
// caller keeps it alive for as long as the record is used. Whoever keeps a
// nested record beyond the life of its record reparents it first.
//
// Setters act only when the value differs, and then emit the field's signal.

#include <QDateTime>
#include <QObject>
#include <QPointer>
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

// Makes `owner` the parent of every parentless QObject in `value` (one object or
// the items of a list) and gives the value back in its stored form: a list as a
// QVariantList, whatever sequence type it came as.
QVariant adopt(QObject* owner, const QVariant& value);
void adopt(QObject* owner, QObject* object);

// The items of a list field; a missing list gives an empty list.
QVariantList items(const QVariant& list);
// True when the list field is missing.
inline bool isMissing(const QVariant& list) {
    return !list.isValid() || list.isNull();
}

// The records of a list field that are of type T (others are skipped).
template <typename T>
QList<T*> recordsOf(const QVariant& list) {
    QList<T*> out;
    const QVariantList all = items(list);
    out.reserve(all.size());
    for (const QVariant& item : all) {
        if (T* record = qobject_cast<T*>(item.value<QObject*>())) out.append(record);
    }
    return out;
}

// A list field holding the given records.
template <typename T>
QVariant listOf(const QList<T*>& records) {
    QVariantList out;
    out.reserve(records.size());
    for (T* record : records) out.append(QVariant::fromValue(static_cast<QObject*>(record)));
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
#define NIMBI_FIELD_INIT(Type, name, setter, init)                    \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed) \
public:                                                               \
    Type name() const {                                               \
        return name##_;                                               \
    }                                                                 \
    void setter(const Type& value) {                                  \
        if (::nimbi::domain::field::same(name##_, value)) return;     \
        name##_ = value;                                              \
        emit name##Changed();                                         \
    }                                                                 \
    Q_SIGNAL void name##Changed();                                    \
                                                                      \
private:                                                              \
    Type name##_ = init;

// A nested record: NIMBI_RECORD_FIELD(Email, email, setEmail). Missing is nullptr;
// a parentless record given to it becomes its child.
#define NIMBI_RECORD_FIELD(Type, name, setter)                         \
    Q_PROPERTY(Type* name READ name WRITE setter NOTIFY name##Changed) \
public:                                                                \
    Type* name() const {                                               \
        return name##_.data();                                         \
    }                                                                  \
    void setter(Type* value) {                                         \
        if (name##_.data() == value) return;                           \
        ::nimbi::domain::field::adopt(this, value);                    \
        name##_ = value;                                               \
        emit name##Changed();                                          \
    }                                                                  \
    Q_SIGNAL void name##Changed();                                     \
                                                                       \
private:                                                               \
    QPointer<Type> name##_;

// A list, or an untyped value: NIMBI_LIST_FIELD(comptes, setComptes). Missing is
// an invalid QVariant; parentless records in it become children of the record.
#define NIMBI_LIST_FIELD(name, setter) NIMBI_LIST_FIELD_INIT(name, setter, QVariant())

#define NIMBI_LIST_FIELD_INIT(name, setter, init)                           \
    Q_PROPERTY(QVariant name READ name WRITE setter NOTIFY name##Changed)   \
public:                                                                     \
    QVariant name() const {                                                 \
        return name##_;                                                     \
    }                                                                       \
    void setter(const QVariant& value) {                                    \
        const QVariant stored = ::nimbi::domain::field::adopt(this, value); \
        if (::nimbi::domain::field::same(name##_, stored)) return;          \
        name##_ = stored;                                                   \
        emit name##Changed();                                               \
    }                                                                       \
    Q_SIGNAL void name##Changed();                                          \
                                                                            \
private:                                                                    \
    QVariant name##_ = init;
