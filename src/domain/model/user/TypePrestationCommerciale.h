#pragma once

#include "domain/model/AbstractCodeEtLibelleBO.h"

namespace nimbi::domain {

// A commercial service type of the user; shown by its libelle.
class TypePrestationCommerciale : public AbstractCodeEtLibelleBO {
    Q_OBJECT
    NIMBI_FIELD(QString, parDefaut, setParDefaut)
    // Equal to libelle; never sent.
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)

public:
    Q_INVOKABLE explicit TypePrestationCommerciale(QObject* parent = nullptr)
        : AbstractCodeEtLibelleBO(parent) {
        connect(this, &TypePrestationCommerciale::libelleChanged, this,
                &TypePrestationCommerciale::labelChanged);
    }

    QString label() const { return libelle(); }
    QString toString() const override { return libelle(); }

signals:
    void labelChanged();
};

}  // namespace nimbi::domain
