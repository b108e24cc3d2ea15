#pragma once

#include "domain/model/AbstractEntity.h"

namespace nimbi::domain {

// Base of the code-and-name entities (accounts).
class AbstractCodeEtNomBO : public AbstractEntity {
    Q_OBJECT
    NIMBI_FIELD(QString, code, setCode)
    NIMBI_FIELD(QString, nom, setNom)

public:
    Q_INVOKABLE explicit AbstractCodeEtNomBO(QObject* parent = nullptr);

    // "id=<id>, code=<code>, nom=<nom>", a missing field written as null.
    Q_INVOKABLE virtual QString toString() const;
};

}  // namespace nimbi::domain
