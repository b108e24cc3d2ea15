#pragma once

#include "domain/model/AbstractEntity.h"
#include "domain/model/InformationReseau.h"
#include "domain/model/user/ParametrageEtiquetteFo.h"
#include "domain/model/velmar/ParametrageIntegration.h"

namespace nimbi::domain {

// What sign-in returns: the user's identity and credentials, brand code and
// language, the end of the previous connection, rights, accounts, service
// types, the status-label table, the web parameters and the network news
// delivered with the session, and a few portal settings.
//
// The session is only ever read after it is decoded. It holds secrets
// (motDePasse, cryptedLogin, cryptedPassword, velmarPassword): they are kept
// in memory only, never logged, shown or written, and toString leaves them out.
class UserSession : public AbstractEntity {
    Q_OBJECT
    NIMBI_FIELD(QString, identifiant, setIdentifiant)
    NIMBI_FIELD(QString, nom, setNom)
    NIMBI_FIELD(QString, codeMarque, setCodeMarque)
    NIMBI_FIELD(QString, motDePasse, setMotDePasse)
    NIMBI_FIELD(QString, langue, setLangue)
    NIMBI_FIELD(QDateTime, lastDisconnect, setLastDisconnect)
    NIMBI_FIELD(QString, cryptedLogin, setCryptedLogin)
    NIMBI_FIELD(QString, cryptedPassword, setCryptedPassword)
    NIMBI_FIELD(QString, velmarPassword, setVelmarPassword)
    NIMBI_LIST_FIELD(typePrestationCommerciale, setTypePrestationCommerciale)
    NIMBI_LIST_FIELD(servicesAutorises, setServicesAutorises)
    // Written as received; read back through the filter of comptes().
    Q_PROPERTY(QVariant comptes READ comptes WRITE setComptes NOTIFY comptesChanged)
    NIMBI_LIST_FIELD(champsAutorises, setChampsAutorises)
    NIMBI_LIST_FIELD(velmarChampsAutorises, setVelmarChampsAutorises)
    NIMBI_LIST_FIELD(webParametersDTO, setWebParametersDTO)
    NIMBI_LIST_FIELD(libellesEtatDTO, setLibellesEtatDTO)
    NIMBI_FIELD(bool, infoPro, setInfoPro)
    NIMBI_FIELD(bool, isDirectAno, setIsDirectAno)
    NIMBI_LIST_FIELD(expeditionKindList, setExpeditionKindList)
    NIMBI_LIST_FIELD(informationDTO, setInformationDTO)
    NIMBI_RECORD_FIELD(ParametrageIntegration, parametrageIntegration, setParametrageIntegration)
    NIMBI_RECORD_FIELD(ParametrageEtiquetteFo, parametrageEtiquette, setParametrageEtiquette)
    NIMBI_LIST_FIELD(typeEmballages, setTypeEmballages)
    NIMBI_LIST_FIELD(unitesTaxation, setUnitesTaxation)

public:
    // Keys of the web parameters.
    static inline const QString TIMER_HOME_ID = QStringLiteral("REFRESH_HOME");
    static inline const QString TIMER_EXPE_S = QStringLiteral("REFRESH_EXPE_S");
    static inline const QString TIMER_EXPE_C = QStringLiteral("REFRESH_EXPE_C");
    static inline const QString TIMER_INFR = QStringLiteral("REFRESH_INFR");
    static inline const QString TIMER_INFD = QStringLiteral("REFRESH_INFD");
    static inline const QString TIMER_INFP = QStringLiteral("REFRESH_INFP");
    static inline const QString NUM_EXPE = QStringLiteral("EXTRACT_EXPE");
    static inline const QString NUM_INFOP = QStringLiteral("EXTRACT_INFOP");
    static inline const QString NUM_INFOD = QStringLiteral("EXTRACT_INFOD");
    static inline const QString NUM_INFOR = QStringLiteral("EXTRACT_INFOR");

    // The label of the granted service that gives automatic order integration.
    static inline const QString INTEGRATION_EXPE_SERVICE = QStringLiteral("INTEG.CDE.AUT");

    // Defaults of the web parameters.
    static constexpr double DEFAULT_TIMER_SECONDS = 60;
    static constexpr double DEFAULT_NUM = 20;
    static constexpr double DEFAULT_FREQ_RECHERCHE = 60;

    // The text of getLibelleEtat and getEtat when no row has the codes.
    static inline const QString NO_MATCHING_LABEL = QStringLiteral("Error: No matching label");

    // Builds the four consultation kinds of the search form, labelled in the
    // current language.
    Q_INVOKABLE explicit UserSession(QObject* parent = nullptr);

    // The received accounts fit for display (a name, an agency label and a key
    // with an account number), in received order; a new list at every read.
    QVariant comptes() const;
    void setComptes(const QVariant& value);

    // The raw numeric value of a web parameter, unchanged (possibly NaN, 0 or
    // negative): 60 (getTimer) or 20 (getNum) when no parameter has the key.
    Q_INVOKABLE double getTimer(const QString& key) const;
    Q_INVOKABLE double getNum(const QString& key) const;

    Q_INVOKABLE bool hasIntegrationAuto() const;

    Q_INVOKABLE bool hasClientLibelleForDestination() const;
    Q_INVOKABLE bool hasClientLibelleForRecepisse() const;
    Q_INVOKABLE bool hasClientLibelleForReference1() const;
    Q_INVOKABLE QString getClientLibelleForDestination() const;
    Q_INVOKABLE QString getClientLibelleForRecepisse() const;
    Q_INVOKABLE QString getClientLibelleForReference1() const;

    Q_INVOKABLE bool hasImpressionCodeNuage() const;
    Q_INVOKABLE QString getLibelleEtat(const QString& codeSitu, const QString& codeJustif) const;
    Q_INVOKABLE QString getEtat(const QString& codeSitu, const QString& codeJustif) const;
    Q_INVOKABLE QString getLabelleTypeEmballages(const QString& code) const;
    Q_INVOKABLE double getFreqRecherche() const;

    // A debugging text without any of the secrets.
    Q_INVOKABLE QString toString() const;

signals:
    void comptesChanged();

private:
    double webParameter(const QString& key, double fallback) const;
    QObject* authorisedField(const QString& code) const;
    QObject* statusRow(const QString& codeSitu, const QString& codeJustif) const;

    QVariant comptes_;
};

}  // namespace nimbi::domain
