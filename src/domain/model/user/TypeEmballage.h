#pragma once

#include "domain/model/AbstractCodeEtLibelleBO.h"

namespace nimbi::domain {

// A packaging type and its number of labels.
class TypeEmballage : public AbstractCodeEtLibelleBO {
    Q_OBJECT
    NIMBI_FIELD(int, nbEtiquette, setNbEtiquette)

public:
    Q_INVOKABLE explicit TypeEmballage(QObject* parent = nullptr)
        : AbstractCodeEtLibelleBO(parent) {}
};

}  // namespace nimbi::domain
