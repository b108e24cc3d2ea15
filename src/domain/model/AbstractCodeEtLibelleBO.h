#pragma once

#include "domain/model/RecordField.h"

namespace nimbi::domain {

// Base of the code-and-label lookups (service types, granted services,
// authorised fields, packaging types, consultation kinds). Not an entity: no id.
class AbstractCodeEtLibelleBO : public QObject {
    Q_OBJECT
    NIMBI_FIELD(QString, code, setCode)
    NIMBI_FIELD(QString, libelle, setLibelle)

public:
    Q_INVOKABLE explicit AbstractCodeEtLibelleBO(QObject* parent = nullptr);

    // "code=<code>, libelle=<libelle>", a missing field written as null.
    Q_INVOKABLE virtual QString toString() const;
};

}  // namespace nimbi::domain
