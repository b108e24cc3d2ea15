// The user session: its consultation kinds, the accounts fit for display, the
// web-parameter lookups and what the list models take from them, the caption
// queries, and a debugging text without secrets.

#include "domain/model/user/ChampAutoriseDTO.h"
#include "domain/model/user/Compte.h"
#include "domain/model/user/ServiceAutorise.h"
#include "domain/model/user/TbWebLibelleEtatDTO.h"
#include "domain/model/user/TbWebParameterDTO.h"
#include "domain/model/user/TypeConsultation.h"
#include "domain/model/user/TypeEmballage.h"
#include "domain/model/user/TypePrestationCommerciale.h"
#include "domain/model/user/UserSession.h"

#include <QtTest>

#include <limits>

using namespace nimbi::domain;

namespace {

using field::item;
using field::makeRecord;

// A null key produces a parameter with no id record at all, not one with an empty name, so a test
// can check that the lookup gets past such a row.
QVariant parameter(const QString& key, double value) {
    auto p = makeRecord<TbWebParameterDTO>();
    if (!key.isNull()) {
        auto id = makeRecord<TbWebParameterId>();
        id->setIdentifiant(key);
        p->setParamid(id);
    }
    p->setValeurNum(value);
    // The variant holds the shared pointer, so the record outlives this function without any
    // parent or owner.
    return item(p);
}

// With withKey false the account has no key record, which is a different case from a key whose
// number is empty. Both must be rejected for display, by separate checks.
QVariant account(const QString& nom, const QString& agency, const QString& number,
                 bool withKey = true) {
    auto c = makeRecord<Compte>();
    c->setNom(nom);
    c->setLibelleSA(agency);
    if (withKey) {
        auto key = makeRecord<ComptePK>();
        key->setCompte(number);
        c->setIdField(key);
    }
    return item(c);
}

// The caption may be null or empty, and the caption queries treat the two differently, so callers
// must choose between QString() and u""_qs with care.
QVariant champ(const QString& code, const QString& caption) {
    auto c = makeRecord<ChampAutoriseDTO>();
    c->setCode(code);
    c->setLibelleClient(caption);
    return item(c);
}

}  // namespace

// Each slot starts from a new UserSession, fills only the lists it needs and then asks the session
// for an answer. What the session says before a list is set is therefore part of what is tested.
class tst_UserSession : public QObject {
    Q_OBJECT

private slots:
    // A new session brings its four consultation kinds with it, in this fixed order. The value is
    // the short code, the label comes from the translations, and the inherited code stays missing.
    void consultationKinds() {
        UserSession session;
        const QList<TypeConsultation*> kinds =
            nimbi::domain::field::recordsOf<TypeConsultation>(session.expeditionKindList());
        QCOMPARE(kinds.size(), 4);
        const QStringList values = {u"ALL"_qs, u"EC"_qs, u"ALAN"_qs, u"DA"_qs};
        const QStringList keys = {u"EXPE_SEARCH_CONSULT_ALL"_qs, u"EXPE_SEARCH_CONSULT_PENDING"_qs,
                                  u"EXPE_SEARCH_CONSULT_ERROR_AND_REPORT"_qs,
                                  u"EXPE_SEARCH_CONSULT_ERROR"_qs};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(kinds[i]->value(), values[i]);
            // Without a translator installed the bundle gives back its key.
            QCOMPARE(kinds[i]->label(), keys[i]);
            QVERIFY(kinds[i]->code().isNull());
            // The kinds are owned by shared pointers. A QObject parent would be a second owner and
            // could delete them a second time.
            QVERIFY(!kinds[i]->parent());
        }
    }

    void accountsFitForDisplay() {
        UserSession session;
        QVERIFY(session.comptes().toList().isEmpty());
        // Six accounts go in and two come out. The rejected ones each lack a single thing: the
        // name, the agency, the key, or the number in the key. B still precedes A afterwards, so
        // the session filters but does not sort.
        session.setComptes(QVariantList{
            account(u"B"_qs, u"Agence"_qs, u"2"_qs),
            account(u""_qs, u"Agence"_qs, u"3"_qs),
            account(u"C"_qs, QString(), u"4"_qs),
            account(u"D"_qs, u"Agence"_qs, QString(), false),
            account(u"E"_qs, u"Agence"_qs, u""_qs),
            account(u"A"_qs, u"Agence"_qs, u"1"_qs),
        });
        QStringList names;
        for (Compte* c : field::recordsOf<Compte>(session.comptes())) names << c->nom();
        QCOMPARE(names, (QStringList{u"B"_qs, u"A"_qs}));
        // A new list each time: changing it leaves the session as it was.
        QVariantList read = session.comptes().toList();
        read.clear();
        QCOMPARE(session.comptes().toList().size(), 2);
    }

    void webParameters() {
        UserSession session;
        // With no parameters loaded the session answers with defaults: 60 for timers and 20 for
        // counts.
        QCOMPARE(session.getTimer(UserSession::TIMER_INFD), 60.0);
        QCOMPARE(session.getNum(UserSession::NUM_INFOD), 20.0);
        // The order of the rows matters. The first has no id and must be passed over, the next two
        // differ from the wanted key by case and by a trailing blank, and the row with 0 stands
        // before the one with 30. A lookup that ignored case would give 7, one that trimmed would
        // give 8, and one that took 0 as "not set" would give 30 or the default.
        session.setWebParametersDTO(QVariantList{
            parameter(QString(), 5),
            parameter(u"refresh_infd"_qs, 7),
            parameter(u"REFRESH_INFD "_qs, 8),
            parameter(u"REFRESH_INFD"_qs, 0),
            parameter(u"REFRESH_INFD"_qs, 30),
            parameter(u"EXTRACT_INFOD"_qs, 15),
        });
        // The first exact key decides, even with 0; the raw value comes back.
        QCOMPARE(session.getTimer(UserSession::TIMER_INFD), 0.0);
        QCOMPARE(session.getNum(UserSession::NUM_INFOD), 15.0);
        // These two keys are absent from a list that is otherwise filled, so the defaults apply
        // key by key and not just when the whole list is missing.
        QCOMPARE(session.getTimer(UserSession::TIMER_INFR), 60.0);
        QCOMPARE(session.getNum(UserSession::NUM_EXPE), 20.0);
    }

    void missingParameterGivesDefaults() {
        UserSession session;
        QCOMPARE(session.getTimer(UserSession::TIMER_INFP), 60.0);
        QCOMPARE(session.getNum(UserSession::NUM_INFOP), 20.0);
    }

    // The has... queries ask whether the first field with the code has a caption that is not null;
    // an empty caption still counts as present.
    void captions() {
        UserSession session;
        QVERIFY(!session.hasClientLibelleForDestination());
        QCOMPARE(session.getClientLibelleForDestination(), u""_qs);
        session.setChampsAutorises(QVariantList{
            champ(u" NOMDST "_qs, u""_qs),
            champ(u"NOMDST"_qs, u"Consignee"_qs),
            champ(u"RECEP"_qs, QString()),
            champ(u"REF1"_qs, u"Order no."_qs),
        });
        // The code " NOMDST " matches after trimming and, being first, decides. Its caption is
        // empty, so the query says yes while the text is "", and the later "Consignee" is never
        // reached.
        QVERIFY(session.hasClientLibelleForDestination());
        QCOMPARE(session.getClientLibelleForDestination(), u""_qs);
        QVERIFY(!session.hasClientLibelleForRecepisse());
        // A field that exists with a missing caption gives back null, so the caller can tell it
        // from a caption deliberately left empty.
        QVERIFY(session.getClientLibelleForRecepisse().isNull());
        QVERIFY(session.hasClientLibelleForReference1());
        QCOMPARE(session.getClientLibelleForReference1(), u"Order no."_qs);
    }

    // The service is recognised by its libelle, with the blanks around it ignored. The same text
    // placed in the code does not count, as the first record shows.
    void integrationByLabel() {
        UserSession session;
        QVERIFY(!session.hasIntegrationAuto());
        auto byCode = makeRecord<ServiceAutorise>();
        byCode->setCode(u"INTEG.CDE.AUT"_qs);
        byCode->setLibelle(u"Integration"_qs);
        session.setServicesAutorises(QVariantList{item(byCode)});
        QVERIFY(!session.hasIntegrationAuto());
        auto byLabel = makeRecord<ServiceAutorise>();
        byLabel->setLibelle(u"  INTEG.CDE.AUT "_qs);
        session.setServicesAutorises(QVariantList{item(byCode), item(byLabel)});
        QVERIFY(session.hasIntegrationAuto());
    }

    void portalLookups() {
        UserSession session;
        QVERIFY(!session.hasImpressionCodeNuage());
        // The portal's own fields may come as records or as plain objects.
        session.setVelmarChampsAutorises(QVariantList{
            QVariantMap{{u"code"_qs, u"OTHER"_qs}, {u"libelle"_qs, u"x"_qs}},
            QVariantMap{{u"code"_qs, u" CABNUA"_qs}},
            champ(u"CABNUA"_qs, u"ignored"_qs),
        });
        QVERIFY(!session.hasImpressionCodeNuage());  // the first with the code decides
        auto nuage = makeRecord<ChampAutoriseDTO>();
        nuage->setCode(u"CABNUA"_qs);
        // Sets libelle, where the helper champ() fills libelleClient. It is the portal's own
        // caption that turns this answer to true.
        nuage->setLibelle(u"Cloud code"_qs);
        session.setVelmarChampsAutorises(QVariantList{item(nuage)});
        QVERIFY(session.hasImpressionCodeNuage());

        // With no label table both lookups return the same fixed error text, never an empty
        // string.
        QCOMPARE(session.getLibelleEtat(u"A"_qs, u"B"_qs), u"Error: No matching label"_qs);
        QCOMPARE(session.getEtat(u"A"_qs, u"B"_qs), u"Error: No matching label"_qs);
        auto row = makeRecord<TbWebLibelleEtatDTO>();
        auto key = makeRecord<TbWebLibelleEtatId>();
        key->setCodeSitu(u"A"_qs);
        key->setCodeJustif(u"B"_qs);
        row->setLibelleEtatId(key);
        row->setLibelle(u" label "_qs);
        row->setEtat(u"state"_qs);
        // A row without a key stands first on purpose: the search has to step over it and still
        // reach the matching row.
        session.setLibellesEtatDTO(
            QVariantList{item(makeRecord<TbWebLibelleEtatDTO>()), item(row)});
        // The session returns the label as stored, blanks included, whereas a shipment trims what
        // it finds in its table.
        QCOMPARE(session.getLibelleEtat(u"A"_qs, u"B"_qs), u" label "_qs);
        QCOMPARE(session.getEtat(u"A"_qs, u"B"_qs), u"state"_qs);

        auto box = makeRecord<TypeEmballage>();
        box->setCode(u"BOX"_qs);
        box->setLibelle(u"Box"_qs);
        session.setTypeEmballages(QVariantList{item(box)});
        QCOMPARE(session.getLabelleTypeEmballages(u"BOX"_qs), u"Box"_qs);
        // The code must match exactly, and an unknown one gives an empty text here, not the error
        // text of the label lookups.
        QCOMPARE(session.getLabelleTypeEmballages(u"BOX "_qs), u""_qs);

        // The search frequency is 60 both without settings and with settings whose frequency is
        // still 0. That differs from getTimer(), where a stored 0 is returned as it is.
        QCOMPARE(session.getFreqRecherche(), 60.0);
        auto settings = makeRecord<ParametrageIntegration>();
        session.setParametrageIntegration(settings);
        QCOMPARE(session.getFreqRecherche(), 60.0);
        // The session shares the settings record, so a change made after it was handed over is
        // seen at the next question.
        settings->setFrequenceRecherche(15);
        QCOMPARE(session.getFreqRecherche(), 15.0);
    }

    void debuggingTextKeepsSecrets() {
        UserSession session;
        session.setIdentifiant(u"jdupont"_qs);
        session.setNom(u"Jean Dupont"_qs);
        session.setCodeMarque(u"TOVAL"_qs);
        session.setMotDePasse(u"s3cret-pass"_qs);
        session.setCryptedLogin(u"crypted-login"_qs);
        session.setCryptedPassword(u"crypted-pass"_qs);
        session.setVelmarPassword(u"portal-pass"_qs);
        auto service = makeRecord<ServiceAutorise>();
        service->setCode(u"SUIVI.LIV"_qs);
        auto type = makeRecord<TypePrestationCommerciale>();
        type->setLibelle(u"Express"_qs);
        session.setServicesAutorises(QVariantList{item(service)});
        session.setTypePrestationCommerciale(QVariantList{item(type)});
        // This account has a name, an agency and a number, so it passes the display filter and
        // appears in the text below.
        session.setComptes(QVariantList{account(u"Acme"_qs, u"Lyon"_qs, u"9"_qs)});

        const QString text = session.toString();
        // The secrets are looked for one by one before the full comparison, so that a leak is
        // reported by the name of the secret and not as a long text difference.
        for (const char* secret : {"s3cret-pass", "crypted-login", "crypted-pass", "portal-pass"}) {
            QVERIFY2(!text.contains(QLatin1String(secret)), secret);
        }
        // The full text fixes the layout too: a list that was never set is written as NULL, a
        // filled one with its size and then one line for each record.
        QCOMPARE(text,
                 u"---- UserSession:\n"
                 "id=-1\n"
                 "identifiant=jdupont\n"
                 "nom=Jean Dupont\n"
                 "codeMarque=TOVAL\n"
                 "infoPro=false\n"
                 "---- servicesAutorises: 1\n"
                 "code=SUIVI.LIV, libelle=null\n"
                 "---- champsAutorises: NULL\n"
                 "---- comptes: 1\n"
                 "---- Compte:id=-1, code=null, nom=Acme\n"
                 "---- typePrestationCommerciale: 1\n"
                 "Express"_qs);
    }
};

// Each test source has its own main function, so each is built as a separate executable.
QTEST_GUILESS_MAIN(tst_UserSession)
#include "tst_UserSession.moc"
