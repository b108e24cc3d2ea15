#pragma once

#include "domain/model/filters/AbstractFilter.h"
#include "domain/model/user/TypeConsultation.h"

namespace nimbi::domain {

// The filter of the shipment searches and of the info pro count. It carries
// the signed-in user's login and password: never log it, and clear both before
// keeping it anywhere.
//
// Lists: comptes (Compte), typePrestationCommerciale (TypePrestationCommerciale)
// and expeditions (Expedition). The records in them usually belong to the
// session or to the asking list, so the filter only refers to them.
class ExpeditionFilter : public AbstractFilter {
    Q_OBJECT
    NIMBI_LIST_FIELD(comptes, setComptes)
    NIMBI_FIELD(QString, destinataire, setDestinataire)
    NIMBI_FIELD(QString, recepisse, setRecepisse)
    NIMBI_FIELD(QString, reference, setReference)
    NIMBI_FIELD(QDateTime, startDate, setStartDate)
    NIMBI_FIELD(QDateTime, endDate, setEndDate)
    NIMBI_LIST_FIELD(typePrestationCommerciale, setTypePrestationCommerciale)
    NIMBI_FIELD(QString, codePostal, setCodePostal)
    NIMBI_FIELD(QString, ville, setVille)
    NIMBI_FIELD(QString, codeFiliale, setCodeFiliale)
    NIMBI_FIELD(bool, isDirectAno, setIsDirectAno)
    NIMBI_FIELD(bool, isRetours, setIsRetours)
    NIMBI_FIELD(QString, langue, setLangue)
    NIMBI_FIELD(QDateTime, dateInfoTransp, setDateInfoTransp)
    NIMBI_LIST_FIELD(infosTpsIds, setInfosTpsIds)
    NIMBI_FIELD(QString, login, setLogin)
    NIMBI_FIELD(QString, password, setPassword)
    NIMBI_FIELD(QDateTime, dateDebInfoDest, setDateDebInfoDest)
    NIMBI_FIELD(QDateTime, dateFinInfoDest, setDateFinInfoDest)
    NIMBI_LIST_FIELD(infosDesti, setInfosDesti)
    NIMBI_LIST_FIELD(expeditions, setExpeditions)
    NIMBI_FIELD(bool, paged, setPaged)
    // The chosen consultation kind; kept on the device, not sent (only its
    // code travels, as typeConsultation).
    Q_PROPERTY(QSharedPointer<nimbi::domain::TypeConsultation> typeConsultationObject READ
                   typeConsultationObject WRITE setTypeConsultationObject NOTIFY
                       typeConsultationObjectChanged STORED false)
    Q_PROPERTY(QString typeConsultation READ typeConsultation WRITE setTypeConsultation NOTIFY
                   typeConsultationChanged)

public:
    static inline const QString INFO_DESTI_MAP_FIELD = QStringLiteral("INFO_DESTI");
    static inline const QString INFO_TRANSP_MAP_FIELD = QStringLiteral("INFO_TRANSP");
    static inline const QString INFO_PRO_MAP_FIELD = QStringLiteral("INFO_PRO");
    static inline const QString EXPEDITIONS_MAP_FIELD = QStringLiteral("EXPEDITIONS");

    Q_INVOKABLE explicit ExpeditionFilter(QObject* parent = nullptr) : AbstractFilter(parent) {}

    QSharedPointer<TypeConsultation> typeConsultationObject() const {
        return typeConsultationObject_;
    }
    void setTypeConsultationObject(const QSharedPointer<TypeConsultation>& value);

    // The code of the consultation kind, or a missing text when there is none.
    QString typeConsultation() const;
    // Replaces the kind by a new one holding only this code.
    void setTypeConsultation(const QString& value);

signals:
    void typeConsultationObjectChanged();
    void typeConsultationChanged();

private:
    QSharedPointer<TypeConsultation> typeConsultationObject_;
};

}  // namespace nimbi::domain
