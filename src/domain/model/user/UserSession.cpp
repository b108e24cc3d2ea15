/*
 * Answers lookups on the decoded session: web parameters, granted services, authorised fields,
 * state labels and packaging types. Each lookup walks its received list from the front, stops at
 * the first match and falls back to a fixed answer when there is none. Nothing is cached, so a
 * replaced list takes effect at the next call. The private helpers find the record, and the public
 * methods pick the value or the fallback.
 */
#include "domain/model/user/UserSession.h"

#include "domain/model/RecordText.h"
#include "domain/model/user/ChampAutoriseDTO.h"
#include "domain/model/user/Compte.h"
#include "domain/model/user/ServiceAutorise.h"
#include "domain/model/user/TbWebLibelleEtatDTO.h"
#include "domain/model/user/TbWebParameterDTO.h"
#include "domain/model/user/TypeConsultation.h"
#include "domain/model/user/TypeEmballage.h"

#include <QVariantMap>

#include <limits>

namespace nimbi::domain {

namespace {

const QString FIELD_DESTINATION = QStringLiteral("NOMDST");
const QString FIELD_RECEPISSE = QStringLiteral("RECEP");
const QString FIELD_REFERENCE1 = QStringLiteral("REF1");
const QString FIELD_CODE_NUAGE = QStringLiteral("CABNUA");

// A member of a record whose class the app may not know: a record object or
// a plain map of values.
QVariant member(const QVariant& item, const char* name) {
    // An unknown property name or map key gives an invalid QVariant, as does an item of any other
    // shape, so callers must test the result before relying on it.
    if (const QObject* object = field::objectOf(item)) return object->property(name);
    if (item.canConvert<QVariantMap>()) return item.toMap().value(QString::fromLatin1(name));
    return {};
}

}  // namespace

UserSession::UserSession(QObject* parent) : AbstractEntity(parent) {
    struct Kind {
        const char* labelKey;
        // A reference is enough because the constants it is bound to are static members that
        // outlive this table.
        const QString& value;
    };
    const Kind kinds[] = {
        //: All shipments
        {QT_TRID_NOOP("EXPE_SEARCH_CONSULT_ALL"), TypeConsultation::TYPE_ALL},
        //: Shipments in progress
        {QT_TRID_NOOP("EXPE_SEARCH_CONSULT_PENDING"), TypeConsultation::TYPE_EC},
        //: Shipments with errors and reports
        {QT_TRID_NOOP("EXPE_SEARCH_CONSULT_ERROR_AND_REPORT"), TypeConsultation::TYPE_ALAN},
        //: Shipments with errors
        {QT_TRID_NOOP("EXPE_SEARCH_CONSULT_ERROR"), TypeConsultation::TYPE_DA},
    };
    QVariantList list;
    for (const Kind& kind : kinds) {
        auto consultation = field::makeRecord<TypeConsultation>();
        // The macro in the table only marks the id for translation; the text is looked up here. A
        // translator installed later therefore leaves the labels of an existing session as they
        // are.
        consultation->setLabel(qtTrId(kind.labelKey));
        consultation->setValue(kind.value);
        list.append(field::item(consultation));
    }
    // Stored directly in the field: nothing can be connected to the object's signals during its
    // construction.
    expeditionKindList_ = list;
}

// Filters at read time and leaves comptes_ as received. An account with a name and agency label
// but an empty account number is dropped, and if none qualifies the result is an empty list.
QVariant UserSession::comptes() const {
    QVariantList fit;
    for (const QVariant& entry : field::items(comptes_)) {
        const auto* account = qobject_cast<const Compte*>(field::objectOf(entry));
        if (!account) continue;
        const QSharedPointer<ComptePK> key = account->getPK();
        if (!account->nom().isEmpty() && !account->libelleSA().isEmpty() && key &&
            !key->compte().isEmpty()) {
            fit.append(entry);
        }
    }
    return fit;
}

void UserSession::setComptes(const QVariant& value) {
    const QVariant stored = field::normalized(value);
    // The comparison is made on the unfiltered value, so comptesChanged can fire even when the
    // list that comptes() returns has the same entries as before.
    if (field::same(comptes_, stored)) return;
    comptes_ = stored;
    emit comptesChanged();
}

double UserSession::webParameter(const QString& key, double fallback) const {
    for (TbWebParameterDTO* parameter : field::recordsOf<TbWebParameterDTO>(webParametersDTO_)) {
        const TbWebParameterId* id = parameter->paramid().data();
        // The first row with the key wins, even when its value is 0 or NaN; the fallback stands
        // for an absent key, not for an unusable value. Rows without a key record are passed over.
        if (id && field::sameText(id->identifiant(), key)) return parameter->valeurNum();
    }
    return fallback;
}

double UserSession::getTimer(const QString& key) const {
    return webParameter(key, DEFAULT_TIMER_SECONDS);
}

double UserSession::getNum(const QString& key) const {
    return webParameter(key, DEFAULT_NUM);
}

bool UserSession::hasIntegrationAuto() const {
    for (ServiceAutorise* service : field::recordsOf<ServiceAutorise>(servicesAutorises_)) {
        // The label is trimmed before the comparison, so surrounding blanks in the received text
        // do not hide the service.
        if (field::trimmed(service->libelle()) == INTEGRATION_EXPE_SERVICE) return true;
    }
    return false;
}

// Trims the received code but not the argument, so callers must pass it without blanks, as the
// constants above are. The result is either a ChampAutoriseDTO or null, which is what makes the
// static_cast in the callers valid.
QObject* UserSession::authorisedField(const QString& code) const {
    for (ChampAutoriseDTO* champ : field::recordsOf<ChampAutoriseDTO>(champsAutorises_)) {
        if (field::trimmed(champ->code()) == code) return champ;
    }
    return nullptr;
}

bool UserSession::hasClientLibelleForDestination() const {
    const auto* champ = static_cast<ChampAutoriseDTO*>(authorisedField(FIELD_DESTINATION));
    // Tests for null, not for emptiness: a caption received as an empty text gives true, a missing
    // one false.
    return champ && !champ->libelleClient().isNull();
}

bool UserSession::hasClientLibelleForRecepisse() const {
    const auto* champ = static_cast<ChampAutoriseDTO*>(authorisedField(FIELD_RECEPISSE));
    return champ && !champ->libelleClient().isNull();
}

bool UserSession::hasClientLibelleForReference1() const {
    const auto* champ = static_cast<ChampAutoriseDTO*>(authorisedField(FIELD_REFERENCE1));
    return champ && !champ->libelleClient().isNull();
}

QString UserSession::getClientLibelleForDestination() const {
    const auto* champ = static_cast<ChampAutoriseDTO*>(authorisedField(FIELD_DESTINATION));
    // The empty text stands for a field that is not authorised. An authorised field without a
    // caption gives its missing text instead, so isNull still tells the two apart.
    return champ ? champ->libelleClient() : field::emptyText();
}

QString UserSession::getClientLibelleForRecepisse() const {
    const auto* champ = static_cast<ChampAutoriseDTO*>(authorisedField(FIELD_RECEPISSE));
    return champ ? champ->libelleClient() : field::emptyText();
}

QString UserSession::getClientLibelleForReference1() const {
    const auto* champ = static_cast<ChampAutoriseDTO*>(authorisedField(FIELD_REFERENCE1));
    return champ ? champ->libelleClient() : field::emptyText();
}

bool UserSession::hasImpressionCodeNuage() const {
    for (const QVariant& item : field::items(velmarChampsAutorises_)) {
        // The first entry with this code settles the answer, whatever later entries with the same
        // code hold.
        if (field::trimmed(member(item, "code").toString()) == FIELD_CODE_NUAGE) {
            const QVariant libelle = member(item, "libelle");
            // Rules out an absent member, a null value and a null text in turn; an empty but
            // present text counts as true.
            return libelle.isValid() && !libelle.isNull() && !libelle.toString().isNull();
        }
    }
    return false;
}

// Hands back a TbWebLibelleEtatDTO or null, so the callers' static_cast holds. When several rows
// share both codes, the first received is used, whatever its brand or language.
QObject* UserSession::statusRow(const QString& codeSitu, const QString& codeJustif) const {
    for (TbWebLibelleEtatDTO* row : field::recordsOf<TbWebLibelleEtatDTO>(libellesEtatDTO_)) {
        if (row->areMatchingCode(codeSitu, codeJustif)) return row;
    }
    return nullptr;
}

QString UserSession::getLibelleEtat(const QString& codeSitu, const QString& codeJustif) const {
    const auto* row = static_cast<TbWebLibelleEtatDTO*>(statusRow(codeSitu, codeJustif));
    // The fixed text marks a missing row; a row that exists but has no label gives its own missing
    // text.
    return row ? row->libelle() : NO_MATCHING_LABEL;
}

QString UserSession::getEtat(const QString& codeSitu, const QString& codeJustif) const {
    const auto* row = static_cast<TbWebLibelleEtatDTO*>(statusRow(codeSitu, codeJustif));
    return row ? row->etat() : NO_MATCHING_LABEL;
}

QString UserSession::getLabelleTypeEmballages(const QString& code) const {
    for (TypeEmballage* type : field::recordsOf<TypeEmballage>(typeEmballages_)) {
        // The code must match exactly, without the trimming that the service and field lookups do.
        if (field::sameText(type->code(), code)) return type->libelle();
    }
    return field::emptyText();
}

double UserSession::getFreqRecherche() const {
    const ParametrageIntegration* settings = parametrageIntegration().data();
    // A frequency of 0 is treated as not set: 15 gives 15, while 0 or absent settings give 60. A
    // negative value is passed on unchanged.
    if (settings && settings->frequenceRecherche() != 0) return settings->frequenceRecherche();
    return DEFAULT_FREQ_RECHERCHE;
}

// Any line added here must keep motDePasse, cryptedLogin, cryptedPassword and velmarPassword out,
// as the class promises.
QString UserSession::toString() const {
    QStringList lines;
    lines << QStringLiteral("---- UserSession:");
    lines << QStringLiteral("id=") + field::numberText(id());
    lines << QStringLiteral("identifiant=") + text::orNull(identifiant());
    lines << QStringLiteral("nom=") + text::orNull(nom());
    lines << QStringLiteral("codeMarque=") + text::orNull(codeMarque());
    lines << QStringLiteral("infoPro=") +
                 (infoPro() ? QStringLiteral("true") : QStringLiteral("false"));
    const auto list = [&lines](const char* name, const QVariant& value) {
        // NULL marks a list that was not received, and 0 one that came empty.
        const QString size = field::isMissing(value) ? QStringLiteral("NULL")
                                                     : QString::number(field::items(value).size());
        lines << QStringLiteral("---- ") + QString::fromLatin1(name) + QStringLiteral(": ") + size;
        for (const QVariant& item : field::items(value)) lines << text::of(item);
    };
    list("servicesAutorises", servicesAutorises_);
    list("champsAutorises", champsAutorises_);
    // Goes through the filtering getter, so the size printed may be lower than the number of
    // accounts received.
    list("comptes", comptes());
    list("typePrestationCommerciale", typePrestationCommerciale_);
    return lines.join(u'\n');
}

}  // namespace nimbi::domain
