/*
 * Carries the integration settings as plain values, without checks of its own. UserSession reads
 * frequenceRecherche from it and takes 0 as not set.
 */
#pragma once

#include "domain/model/RecordField.h"

namespace nimbi::domain {

// The user's settings for the portal's automatic order integration.
class ParametrageIntegration : public QObject {
    Q_OBJECT
    NIMBI_FIELD(QString, cheminAcces, setCheminAcces)
    NIMBI_FIELD(QString, contactAgenceParametrage, setContactAgenceParametrage)
    NIMBI_FIELD(int, frequenceRecherche, setFrequenceRecherche)
    NIMBI_FIELD(QString, modeImpression, setModeImpression)
    NIMBI_FIELD(bool, multiFichiers, setMultiFichiers)
    NIMBI_FIELD(bool, parcourir, setParcourir)
    NIMBI_FIELD(bool, regroupement, setRegroupement)

public:
    // Derives from QObject directly, so unlike the session that refers to it, this record has no
    // AbstractEntity base.
    Q_INVOKABLE explicit ParametrageIntegration(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace nimbi::domain
