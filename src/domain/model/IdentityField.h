#pragma once

#include <QObject>
#include <QString>

namespace nimbi::domain {

// Base of the composite keys of records keyed by several fields (an account's
// ComptePK). It has no field of its own.
class IdentityField : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE explicit IdentityField(QObject* parent = nullptr) : QObject(parent) {}

    // Keys override both: a bare key equals nothing and prints as "".
    Q_INVOKABLE virtual bool equals(const nimbi::domain::IdentityField* other) const;
    Q_INVOKABLE virtual QString toString() const;
};

}  // namespace nimbi::domain
