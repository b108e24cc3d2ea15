/*
 * Pairs a text setting with an integer one and offers two text constants; as static inline members
 * these have one definition, whichever sources include the header.
 */
#pragma once

#include "domain/model/AbstractEntity.h"

namespace nimbi::domain {

// The user's label printing settings.
class ParametrageEtiquetteFo : public AbstractEntity {
    Q_OBJECT
    NIMBI_FIELD(QString, typeEtiquette, setTypeEtiquette)
    NIMBI_FIELD(int, typeImpression, setTypeImpression)

public:
    static inline const QString TYPE_LASER = QStringLiteral("L");
    static inline const QString TYPE_THERMIQUE = QStringLiteral("T");

    Q_INVOKABLE explicit ParametrageEtiquetteFo(QObject* parent = nullptr)
        : AbstractEntity(parent) {}
};

}  // namespace nimbi::domain
