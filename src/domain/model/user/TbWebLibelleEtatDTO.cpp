/*
 * Matches a status row against a pair of codes for the session's label lookups; filCode and langue
 * play no part.
 */
#include "domain/model/user/TbWebLibelleEtatDTO.h"

namespace nimbi::domain {

bool TbWebLibelleEtatDTO::areMatchingCode(const QString& codeSitu,
                                          const QString& codeJustif) const {
    const TbWebLibelleEtatId* key = libelleEtatId().data();
    return key && field::sameText(key->codeJustif(), codeJustif) &&
           field::sameText(key->codeSitu(), codeSitu);
}

}  // namespace nimbi::domain
