#pragma once

#include "domain/model/AbstractEntity.h"
#include "domain/model/user/TbWebLibelleEtatId.h"

namespace nimbi::domain {

// One row of the status-label table that names every shipment state.
class TbWebLibelleEtatDTO : public AbstractEntity {
    Q_OBJECT
    NIMBI_FIELD(QString, libelle, setLibelle)
    NIMBI_FIELD(QString, libelleColis, setLibelleColis)
    NIMBI_FIELD(QString, etat, setEtat)
    NIMBI_FIELD(QString, action, setAction)
    NIMBI_RECORD_FIELD(TbWebLibelleEtatId, libelleEtatId, setLibelleEtatId)

public:
    Q_INVOKABLE explicit TbWebLibelleEtatDTO(QObject* parent = nullptr) : AbstractEntity(parent) {}

    // True when the row's key has exactly these codes (untrimmed, letter case
    // included, a missing code equal only to a missing code); a row without
    // key matches nothing.
    Q_INVOKABLE bool areMatchingCode(const QString& codeSitu, const QString& codeJustif) const;
};

}  // namespace nimbi::domain
