/*
 * Works on the QVariants that list and untyped fields hold: a setter brings the new value to its
 * stored form with normalized and compares it through same, while items and objectList read it
 * back. A record comes in two shapes, a RecordPtr or a raw QObject pointer, and objectOf reduces
 * both to a plain pointer.
 */
#include "domain/model/RecordField.h"

#include <QLocale>
#include <QSequentialIterable>

namespace nimbi::domain::field {

namespace {

bool isObject(const QVariant& value) {
    return value.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

bool isList(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QVariantList>()) return true;
    // Text and bytes count as single values, so they are answered before the conversion test:
    // "abc" stays one text whatever Qt could convert it to.
    if (value.metaType() == QMetaType::fromType<QString>() ||
        value.metaType() == QMetaType::fromType<QByteArray>()) {
        return false;
    }
    return value.canConvert<QVariantList>();
}

}  // namespace

QObject* objectOf(const QVariant& item) {
    // The type must match exactly because constData is cast without conversion. A
    // QSharedPointer<Compte> stored under its own type is not recognised and gives null; item()
    // avoids this by storing a RecordPtr.
    if (item.metaType() == QMetaType::fromType<RecordPtr>()) {
        return static_cast<const RecordPtr*>(item.constData())->data();
    }
    if (isObject(item)) return *static_cast<QObject* const*>(item.constData());
    return nullptr;
}

bool same(const QVariant& a, const QVariant& b) {
    if (a.isValid() != b.isValid()) return false;
    if (!a.isValid()) return true;
    // Records compare by identity: a RecordPtr and a raw pointer to one object are equal, while
    // two records with equal fields are not.
    const bool aRecord = a.metaType() == QMetaType::fromType<RecordPtr>() || isObject(a);
    const bool bRecord = b.metaType() == QMetaType::fromType<RecordPtr>() || isObject(b);
    if (aRecord || bRecord) return aRecord && bRecord && objectOf(a) == objectOf(b);
    if (a.metaType() != b.metaType()) return false;
    if (a.metaType() == QMetaType::fromType<QVariantList>()) {
        const QVariantList& x = *static_cast<const QVariantList*>(a.constData());
        const QVariantList& y = *static_cast<const QVariantList*>(b.constData());
        if (x.size() != y.size()) return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (!same(x.at(i), y.at(i))) return false;
        }
        return true;
    }
    // The typed overloads are needed here: with plain ==, rewriting NaN would count as a change,
    // and replacing a null text by an empty one would not.
    if (a.metaType() == QMetaType::fromType<double>()) return same(a.toDouble(), b.toDouble());
    if (a.metaType() == QMetaType::fromType<QString>()) return same(a.toString(), b.toString());
    if (a.metaType() == QMetaType::fromType<QDateTime>()) {
        return same(a.toDateTime(), b.toDateTime());
    }
    return a == b;
}

// A QStringList of two names becomes a QVariantList of two strings, so it later compares equal to
// the same names written as a QVariantList.
QVariant normalized(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QVariant();
    if (value.metaType() == QMetaType::fromType<QVariantList>()) return value;
    if (value.metaType() == QMetaType::fromType<RecordPtr>() || isObject(value)) return value;
    return isList(value) ? QVariant(value.value<QVariantList>()) : value;
}

QVariantList items(const QVariant& list) {
    if (isMissing(list)) return {};
    if (list.metaType() == QMetaType::fromType<QVariantList>()) {
        return *static_cast<const QVariantList*>(list.constData());
    }
    return isList(list) ? list.value<QVariantList>() : QVariantList{};
}

QVariantList objectList(const QVariant& list) {
    QVariantList out = items(list);
    for (QVariant& entry : out) {
        if (entry.metaType() == QMetaType::fromType<RecordPtr>()) {
            entry = QVariant::fromValue(objectOf(entry));
        }
    }
    return out;
}

// The special values are handled first because QString::number would write them in lower case, as
// "nan" and "inf". Otherwise 0.5 gives "0.5" and 1e21 gives a 1 followed by 21 zeros.
QString numberText(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // The shortest text that reads back as the same double, in fixed notation.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

}  // namespace nimbi::domain::field
