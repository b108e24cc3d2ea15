#pragma once

#include "domain/model/AbstractEntity.h"

namespace nimbi::domain {

// One shipment as the shipment service returns it. Besides its wire fields it
// resolves its two status texts from the session's status-label table, tells
// whether it goes to a relay point and composes its delivery address.
// refunienl and refuniexp together are the identity of the shipment.
class Expedition : public AbstractEntity {
    Q_OBJECT
    NIMBI_FIELD(QString, clCSATrt, setClCSATrt)
    NIMBI_FIELD(QDateTime, clDateHorsSit, setClDateHorsSit)
    NIMBI_FIELD(QDateTime, clDateSit, setClDateSit)
    NIMBI_FIELD(QString, clLastSit, setClLastSit)
    NIMBI_FIELD(QString, clLastJus, setClLastJus)
    NIMBI_FIELD(QString, clobssit, setClobssit)
    NIMBI_FIELD(QString, codclidep, setCodclidep)
    NIMBI_FIELD(QString, codeTable, setCodeTable)
    NIMBI_FIELD(QString, codjus, setCodjus)
    NIMBI_FIELD(QString, codopt, setCodopt)
    NIMBI_FIELD(QString, codpro, setCodpro)
    NIMBI_FIELD(QString, codsit, setCodsit)
    NIMBI_FIELD(QString, cpsdes, setCpsdes)
    NIMBI_FIELD(QString, csadep, setCsadep)
    NIMBI_FIELD(QString, csatrt, setCsatrt)
    NIMBI_FIELD(QDateTime, dateRecepisse, setDateRecepisse)
    NIMBI_FIELD(QDateTime, dateRetour, setDateRetour)
    NIMBI_FIELD(QDateTime, datrcp, setDatrcp)
    NIMBI_FIELD(QString, egedes, setEgedes)
    // Reads as the empty text while nothing is stored (and so travels as "").
    Q_PROPERTY(QString localite READ localite WRITE setLocalite NOTIFY localiteChanged)
    NIMBI_FIELD(QString, nomclidep, setNomclidep)
    NIMBI_FIELD(QString, nomctc, setNomctc)
    NIMBI_FIELD(QString, nomdes, setNomdes)
    // Reads as the empty text while nothing is stored (and so travels as "").
    Q_PROPERTY(QString pays READ pays WRITE setPays NOTIFY paysChanged)
    NIMBI_FIELD(QString, recepisse, setRecepisse)
    NIMBI_FIELD(QString, reference1, setReference1)
    NIMBI_FIELD(QString, reference2, setReference2)
    NIMBI_FIELD(double, refunienl, setRefunienl)
    NIMBI_FIELD(double, refuniexp, setRefuniexp)
    NIMBI_FIELD(QString, sueCodjus, setSueCodjus)
    NIMBI_FIELD(QString, sueCodsit, setSueCodsit)
    NIMBI_FIELD(QString, sueLocalite, setSueLocalite)
    NIMBI_FIELD(QString, suePays, setSuePays)
    NIMBI_FIELD(QDateTime, sueTmssij, setSueTmssij)
    NIMBI_FIELD(QDateTime, sueTmssit, setSueTmssit)
    NIMBI_FIELD(QDateTime, tmssij, setTmssij)
    NIMBI_FIELD(QDateTime, tmssit, setTmssit)
    NIMBI_FIELD(QString, topenl, setTopenl)
    NIMBI_FIELD(int, compteurNotifEnvoye, setCompteurNotifEnvoye)
    NIMBI_FIELD(int, compteurNotifNonEnvoye, setCompteurNotifNonEnvoye)
    NIMBI_FIELD(bool, instructionADonner, setInstructionADonner)
    NIMBI_FIELD(bool, instructionDonner, setInstructionDonner)
    NIMBI_LIST_FIELD(listPOD, setListPOD)
    NIMBI_FIELD(bool, pictoVert, setPictoVert)
    NIMBI_FIELD(QString, libelleEtat, setLibelleEtat)
    NIMBI_FIELD(QString, etat, setEtat)
    NIMBI_FIELD_WITH(QString, adress1DA, setAdress1DA, QString(), adressDAChanged)
    NIMBI_FIELD_WITH(QString, adress2DA, setAdress2DA, QString(), adressDAChanged)
    NIMBI_FIELD_WITH(QString, localiteDA, setLocaliteDA, QString(), adressDAChanged)
    NIMBI_FIELD_WITH(QString, codePostalDA, setCodePostalDA, QString(), adressDAChanged)
    NIMBI_FIELD_WITH(QString, paysDA, setPaysDA, QString(), adressDAChanged)
    NIMBI_FIELD_INIT(QString, observation, setObservation, field::emptyText())
    NIMBI_FIELD(bool, isMobile, setIsMobile)
    // Derived texts; never sent.
    Q_PROPERTY(QString adressDA READ adressDA NOTIFY adressDAChanged)
    Q_PROPERTY(QString label READ label NOTIFY recepisseChanged)

public:
    // The text of both status fields when the table names no state for the
    // shipment's codes.
    static inline const QString NO_MATCHING_LABEL = QStringLiteral("Error: No matching label");

    Q_INVOKABLE explicit Expedition(QObject* parent = nullptr);

    QString localite() const;
    void setLocalite(const QString& value);
    QString pays() const;
    void setPays(const QString& value);

    // Resolves libelleEtat and etat from the status-label table (a list of
    // TbWebLibelleEtatDTO; missing or empty gives the error text for both).
    Q_INVOKABLE void setLibellesEtatDTO(const QVariant& table);

    // The delivery address as lines of text.
    QString adressDA() const;
    QString label() const;
    // True when codopt is exactly one of the relay-point options.
    Q_INVOKABLE bool isTopRelais() const;
    // The same shipment: the other is present with the same refunienl and
    // refuniexp; a missing (NaN) reference equals nothing.
    Q_INVOKABLE bool compareTo(const nimbi::domain::Expedition* other) const;
    // The same shipment in the same tracking state: both references, the
    // tracking event's codes and times and the last situation all equal,
    // numbers and texts by value, dates by instant (or both missing).
    bool equals(const QObject* other) const override;

signals:
    void localiteChanged();
    void paysChanged();
    void adressDAChanged();

private:
    QString localite_;
    QString pays_;
};

}  // namespace nimbi::domain
