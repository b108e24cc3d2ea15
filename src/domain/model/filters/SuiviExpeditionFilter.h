#pragma once

#include "domain/model/filters/AbstractFilter.h"

namespace nimbi::domain {

// The filter of the consignee-notice requests: the notice list of the last
// days, or the notices of one shipment (refuniexp, nb 20). It carries the
// signed-in user's login and password: never log it.
//
// Lists: infosDesti (InformationDestinataire the asking list holds), comptes
// (Compte); the filter only refers to records that already have an owner.
class SuiviExpeditionFilter : public AbstractFilter {
    Q_OBJECT
    NIMBI_FIELD(QString, login, setLogin)
    NIMBI_FIELD(QString, password, setPassword)
    NIMBI_FIELD(QDateTime, startDate, setStartDate)
    NIMBI_FIELD(QDateTime, endDate, setEndDate)
    NIMBI_FIELD(QString, filiale, setFiliale)
    NIMBI_FIELD(QString, langue, setLangue)
    NIMBI_FIELD(QString, refuniexp, setRefuniexp)
    NIMBI_FIELD(QString, recepisse, setRecepisse)
    NIMBI_LIST_FIELD(infosDesti, setInfosDesti)
    NIMBI_LIST_FIELD(infosPro, setInfosPro)
    NIMBI_LIST_FIELD(comptes, setComptes)
    NIMBI_FIELD(QString, typeInfoDesti, setTypeInfoDesti)

public:
    Q_INVOKABLE explicit SuiviExpeditionFilter(QObject* parent = nullptr)
        : AbstractFilter(parent) {}

    // Sets refuniexp from a shipment's numeric reference: written as a whole
    // number in plain digits, or missing when the reference is not above 0.
    Q_INVOKABLE void setShipmentRefuniexp(double refuniexp);
};

}  // namespace nimbi::domain
