#pragma once

#include "domain/model/AbstractCodeEtLibelleBO.h"

namespace nimbi::domain {

// A service granted to the user; its libelle names the service.
class ServiceAutorise : public AbstractCodeEtLibelleBO {
    Q_OBJECT

public:
    static inline const QString CONTACT_AGENCE = QStringLiteral("CONTACT.AGE");
    static inline const QString NOUVELLE_LIVRAISON = QStringLiteral("NVELLE.LIV");
    static inline const QString SUIVI_LIVRAISON = QStringLiteral("SUIVI.LIV");

    Q_INVOKABLE explicit ServiceAutorise(QObject* parent = nullptr)
        : AbstractCodeEtLibelleBO(parent) {}
};

}  // namespace nimbi::domain
