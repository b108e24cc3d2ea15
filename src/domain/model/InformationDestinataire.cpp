#include "domain/model/InformationDestinataire.h"

namespace nimbi::domain {

bool InformationDestinataire::isSent() const {
    const QString channel = field::trimmed(typeEnvoi());
    if (channel == TYPE_ENVOI_MAIL) return emailStatut() == u"S";
    if (channel == TYPE_ENVOI_SMS) return smsStatut() == u"OK";
    return false;
}

bool InformationDestinataire::compareTo(const InformationDestinataire* other) const {
    return other && other->envId() == envId();
}

}  // namespace nimbi::domain
