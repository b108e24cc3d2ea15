#pragma once

#include "domain/model/AbstractEntity.h"

namespace nimbi::domain {

// One item of the firm's network information (disruptions and news). An item
// whose codeInformation is NO_INFORMATION carries no information.
class InformationReseau : public AbstractEntity {
    Q_OBJECT
    NIMBI_FIELD(int, codeInformation, setCodeInformation)
    NIMBI_FIELD(QString, ctrlFlash, setCtrlFlash)
    NIMBI_FIELD_INIT(QString, permanent, setPermanent, field::emptyText())
    NIMBI_FIELD(int, ordre, setOrdre)
    NIMBI_FIELD(QDateTime, dateDebut, setDateDebut)
    NIMBI_FIELD(QDateTime, dateFin, setDateFin)
    NIMBI_FIELD_INIT(QString, texte, setTexte, field::emptyText())
    NIMBI_FIELD_INIT(QString, langue, setLangue, field::emptyText())
    NIMBI_FIELD_INIT(QString, titre, setTitre, field::emptyText())

public:
    static constexpr int NO_INFORMATION = -1;

    Q_INVOKABLE explicit InformationReseau(QObject* parent = nullptr) : AbstractEntity(parent) {}

    Q_INVOKABLE bool hasInformation() const { return codeInformation() != NO_INFORMATION; }
};

}  // namespace nimbi::domain
