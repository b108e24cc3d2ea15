#pragma once

#include "domain/model/AbstractEntity.h"

namespace nimbi::domain {

// The key of a status-label row: situation and justification codes (the two
// that are compared), brand and language.
class TbWebLibelleEtatId : public AbstractEntity {
    Q_OBJECT
    NIMBI_FIELD(QString, codeSitu, setCodeSitu)
    NIMBI_FIELD(QString, codeJustif, setCodeJustif)
    NIMBI_FIELD(QString, filCode, setFilCode)
    NIMBI_FIELD(QString, langue, setLangue)

public:
    Q_INVOKABLE explicit TbWebLibelleEtatId(QObject* parent = nullptr) : AbstractEntity(parent) {}
};

}  // namespace nimbi::domain
