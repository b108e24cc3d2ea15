#pragma once

// Small helpers for the records' debugging texts.

#include <QObject>
#include <QString>
#include <QVariant>

namespace nimbi::domain::text {

// The text itself, or "null" when it is missing.
inline QString orNull(const QString& value) {
    return value.isNull() ? QStringLiteral("null") : value;
}

// A record's own debugging text (its toString), "null" for a missing one, the
// plain value for anything that is not a record.
QString of(const QVariant& value);

}  // namespace nimbi::domain::text
