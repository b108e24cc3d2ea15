#pragma once

#include "domain/model/AbstractEntity.h"

namespace nimbi::domain {

// An info pro item of the tracking service.
class InformationPro : public AbstractEntity {
    Q_OBJECT
    NIMBI_FIELD(QString, categorie, setCategorie)
    NIMBI_FIELD(QDateTime, date, setDate)
    NIMBI_FIELD(QDateTime, dateExpe, setDateExpe)
    NIMBI_FIELD(QDateTime, dateMaj, setDateMaj)
    NIMBI_FIELD(QString, envId, setEnvId)
    NIMBI_FIELD(QString, libelleSituation, setLibelleSituation)
    NIMBI_FIELD(QString, nomAgence, setNomAgence)
    NIMBI_FIELD(QString, recepisse, setRecepisse)
    NIMBI_FIELD(QString, telAgence, setTelAgence)
    // True when the category is exactly "C5"; never sent.
    Q_PROPERTY(bool isResolved READ isResolved NOTIFY categorieChanged)

public:
    Q_INVOKABLE explicit InformationPro(QObject* parent = nullptr) : AbstractEntity(parent) {}

    bool isResolved() const { return categorie() == u"C5"; }
    // The same item: the other is present with the same envId and recepisse
    // (two missing values are equal).
    Q_INVOKABLE bool compareTo(const nimbi::domain::InformationPro* other) const {
        return other && field::sameText(other->envId(), envId()) &&
               field::sameText(other->recepisse(), recepisse());
    }
};

}  // namespace nimbi::domain
