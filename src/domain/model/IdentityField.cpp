#include "domain/model/IdentityField.h"

namespace nimbi::domain {

bool IdentityField::equals(const IdentityField*) const {
    return false;
}

QString IdentityField::toString() const {
    return QStringLiteral("");
}

}  // namespace nimbi::domain
