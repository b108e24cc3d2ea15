#pragma once

#include "domain/model/IdentityField.h"
#include "domain/model/RecordField.h"

namespace nimbi::domain {

// The key of an account: the account number and the code of the agency that
// manages it.
class ComptePK : public IdentityField {
    Q_OBJECT
    NIMBI_FIELD(QString, compte, setCompte)
    NIMBI_FIELD(QString, codeSA, setCodeSA)

public:
    Q_INVOKABLE explicit ComptePK(QObject* parent = nullptr) : IdentityField(parent) {}

    // True for another ComptePK with the same number and agency code (two
    // missing values are equal).
    bool equals(const IdentityField* other) const override;
    // "---- Compte:\ncodeSA=<codeSA>".
    QString toString() const override;
};

}  // namespace nimbi::domain
