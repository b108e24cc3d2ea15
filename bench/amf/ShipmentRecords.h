/*
 * Defines two QObject classes whose fields are plain public members exposed as Qt properties, so
 * that code walking a meta-object can read and write them by name without accessors. Each field
 * appears twice, in the property list and as a member, and both must agree in name or the
 * generated meta-object code will not compile. A shipment holds its account through a shared
 * pointer, so many shipments can refer to one account object.
 */
#pragma once

// Shipment-like records for the codec benchmark: about forty fields of short
// strings, dates, numbers and flags, a nested typed record and a list.

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QVariantList>

class BenchAccount : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString nom MEMBER nom)
    Q_PROPERTY(double id MEMBER id)
public:
    QString code;
    QString nom;
    // Starts at -1 so that an unassigned account differs from the ones makePage builds, whose ids
    // begin at 0.
    double id = -1;
};

// moc expands these macros itself when it reads the class, so they have to be defined before the
// first class that uses them.
#define BENCH_STR(n) Q_PROPERTY(QString n MEMBER n)
#define BENCH_DATE(n) Q_PROPERTY(QDateTime n MEMBER n)
#define BENCH_DBL(n) Q_PROPERTY(double n MEMBER n)
#define BENCH_INT(n) Q_PROPERTY(int n MEMBER n)
#define BENCH_BOOL(n) Q_PROPERTY(bool n MEMBER n)

class BenchShipment : public QObject {
    Q_OBJECT
    BENCH_DBL(id)
    BENCH_STR(numero)
    BENCH_STR(recepisse)
    BENCH_STR(reference)
    BENCH_STR(referenceClient)
    BENCH_STR(codeAgence)
    BENCH_STR(libelleAgence)
    BENCH_STR(codeEtat)
    BENCH_STR(libelleEtat)
    BENCH_STR(nomExpediteur)
    BENCH_STR(nomDestinataire)
    BENCH_STR(adresse1)
    BENCH_STR(adresse2)
    BENCH_STR(codePostal)
    BENCH_STR(localite)
    BENCH_STR(pays)
    BENCH_STR(telephone)
    BENCH_STR(email)
    BENCH_STR(codeService)
    BENCH_STR(typeExpedition)
    BENCH_DATE(dateCreation)
    BENCH_DATE(dateEnlevement)
    BENCH_DATE(dateLivraisonPrevue)
    BENCH_DATE(dateLivraison)
    BENCH_DATE(dateEtat)
    BENCH_DATE(dateModification)
    BENCH_DBL(poids)
    BENCH_DBL(volume)
    BENCH_DBL(valeurDeclaree)
    BENCH_DBL(montantContreRemboursement)
    BENCH_INT(nbColis)
    BENCH_INT(nbPalettes)
    BENCH_INT(nbEtiquettes)
    BENCH_INT(priorite)
    BENCH_INT(codeAnomalie)
    BENCH_BOOL(livre)
    BENCH_BOOL(pointRelais)
    BENCH_BOOL(anomalie)
    Q_PROPERTY(QSharedPointer<BenchAccount> compte MEMBER compte)
    Q_PROPERTY(QVariantList etapes MEMBER etapes)
public:
    double id = -1;
    QString numero, recepisse, reference, referenceClient, codeAgence, libelleAgence, codeEtat,
        libelleEtat, nomExpediteur, nomDestinataire, adresse1, adresse2, codePostal, localite, pays,
        telephone, email, codeService, typeExpedition;
    QDateTime dateCreation, dateEnlevement, dateLivraisonPrevue, dateLivraison, dateEtat,
        dateModification;
    // Without these initialisers a record made with new would hold indeterminate numbers, since
    // the class has no constructor of its own.
    double poids = 0, volume = 0, valeurDeclaree = 0, montantContreRemboursement = 0;
    int nbColis = 0, nbPalettes = 0, nbEtiquettes = 0, priorite = 0, codeAnomalie = 0;
    bool livre = false, pointRelais = false, anomalie = false;
    // Null until assigned. The benchmark reads through it without a test, so a page builder has to
    // set it on every record.
    QSharedPointer<BenchAccount> compte;
    QVariantList etapes;
};
