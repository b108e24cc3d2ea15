/*
 * Compares and prints account keys.
 */
#include "domain/model/user/ComptePK.h"

#include "domain/model/RecordText.h"

namespace nimbi::domain {

bool ComptePK::equals(const IdentityField* other) const {
    const auto* key = qobject_cast<const ComptePK*>(other);
    // The cast gives null for a null argument or another key class, so both compare as unequal
    // instead of failing.
    return key && field::sameText(compte_, key->compte_) && field::sameText(codeSA_, key->codeSA_);
}

QString ComptePK::toString() const {
    return QStringLiteral("---- Compte:\ncodeSA=") + text::orNull(codeSA_);
}

}  // namespace nimbi::domain
