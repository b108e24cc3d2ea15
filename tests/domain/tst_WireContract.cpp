// The wire contract of every record that travels: the names, types and initial
// values of the properties the AMF layer sends and fills, checked against the
// table the portal's services are written to. A field added, renamed, retyped
// or left travelling by mistake fails here.

#include "domain/model/Email.h"
#include "domain/model/Expedition.h"
#include "domain/model/InformationDestinataire.h"
#include "domain/model/InformationPro.h"
#include "domain/model/InformationReseau.h"
#include "domain/model/PagedResultDTO.h"
#include "domain/model/SMS.h"
#include "domain/model/WebImageDTO.h"
#include "domain/model/filters/ExpeditionFilter.h"
#include "domain/model/filters/InformationFilter.h"
#include "domain/model/filters/SuiviExpeditionFilter.h"
#include "domain/model/user/ChampAutoriseDTO.h"
#include "domain/model/user/Compte.h"
#include "domain/model/user/ServiceAutorise.h"
#include "domain/model/user/TbWebLibelleEtatDTO.h"
#include "domain/model/user/TbWebParameterDTO.h"
#include "domain/model/user/TypeConsultation.h"
#include "domain/model/user/TypeEmballage.h"
#include "domain/model/user/TypePrestationCommerciale.h"
#include "domain/model/user/UserSession.h"

#include <QMetaProperty>
#include <QtTest>

#include <memory>

using namespace nimbi::domain;

namespace {

// One block per class: "Class: groups", then "field wire default" lines.
// Groups: E (entity), CL (code and label), CN (code and name), F (filter).
const char* const CONTRACT = R"(
UserSession: E
identifiant str missing
nom str missing
codeMarque str missing
motDePasse str missing
langue str missing
lastDisconnect date missing
cryptedLogin str missing
cryptedPassword str missing
velmarPassword str missing
typePrestationCommerciale AC missing
servicesAutorises AC missing
comptes AC []
champsAutorises AC missing
velmarChampsAutorises AC missing
webParametersDTO AC missing
libellesEtatDTO AC missing
infoPro bool false
isDirectAno bool false
expeditionKindList AC [4]
informationDTO AC missing
parametrageIntegration obj<ParametrageIntegration> missing
parametrageEtiquette obj<ParametrageEtiquetteFo> missing
typeEmballages AC missing
unitesTaxation AC missing

Compte: CN
libelleSA str missing
telAgence str missing

ComptePK:
compte str missing
codeSA str missing

ServiceAutorise: CL

ChampAutoriseDTO: CL
libelleClient str missing

TbWebLibelleEtatDTO: E
libelle str missing
libelleColis str missing
etat str missing
action str missing
libelleEtatId obj<TbWebLibelleEtatId> missing

TbWebLibelleEtatId: E
codeSitu str missing
codeJustif str missing
filCode str missing
langue str missing

TbWebParameterDTO: E
valeurStr str missing
valeurNum dbl NaN
paramid obj<TbWebParameterId> missing

TbWebParameterId: E
identifiant str missing

TypePrestationCommerciale: CL
parDefaut str missing

TypeEmballage: CL
nbEtiquette int 0

ParametrageEtiquetteFo: E
typeEtiquette str missing
typeImpression int 0

ParametrageIntegration:
cheminAcces str missing
contactAgenceParametrage str missing
frequenceRecherche int 0
modeImpression str missing
multiFichiers bool false
parcourir bool false
regroupement bool false

TypeConsultation: CL
label str missing
value str missing

Expedition: E
clCSATrt str missing
clDateHorsSit date missing
clDateSit date missing
clLastSit str missing
clLastJus str missing
clobssit str missing
codclidep str missing
codeTable str missing
codjus str missing
codopt str missing
codpro str missing
codsit str missing
cpsdes str missing
csadep str missing
csatrt str missing
dateRecepisse date missing
dateRetour date missing
datrcp date missing
egedes str missing
localite str ""
nomclidep str missing
nomctc str missing
nomdes str missing
pays str ""
recepisse str missing
reference1 str missing
reference2 str missing
refunienl dbl NaN
refuniexp dbl NaN
sueCodjus str missing
sueCodsit str missing
sueLocalite str missing
suePays str missing
sueTmssij date missing
sueTmssit date missing
tmssij date missing
tmssit date missing
topenl str missing
compteurNotifEnvoye int 0
compteurNotifNonEnvoye int 0
instructionADonner bool false
instructionDonner bool false
listPOD AC missing
pictoVert bool false
libelleEtat str missing
etat str missing
adress1DA str missing
adress2DA str missing
localiteDA str missing
codePostalDA str missing
paysDA str missing
observation str ""
isMobile bool false

PagedResultDTO:
page int 0
results AC []
resultCount int 0
nbPageTotal int 0

InformationDestinataire: E
adresseMail str ""
date date missing
dateDepart date missing
email obj<Email> missing
emailStatut str ""
envId int 0
erreurEnvpro str ""
heure date missing
nomClientDepart str ""
recepisse str ""
sms obj<SMS> missing
smsStatut str ""
typeEnvoi str ""
typeNotification str ""

Email: E
priorite int 0
type str ""
statut str ""
codeStatut int 0
messageStatut str ""
tsEnvoi date missing
emailExpediteur str ""
emailsDestinataire str ""
emailsCopie str ""
emailsCopieCachee str ""
objet str ""
contenu str ""
fichierAttache str ""
typeContenu str ""
idEnvoiAlerte int 0

SMS: E
smsId int 0
numTel str ""
message str ""

InformationReseau: E
codeInformation int 0
ctrlFlash str missing
permanent str ""
ordre int 0
dateDebut date missing
dateFin date missing
texte str ""
langue str ""
titre str ""

InformationPro: E
categorie str missing
date date missing
dateExpe date missing
dateMaj date missing
envId str missing
libelleSituation str missing
nomAgence str missing
recepisse str missing
telAgence str missing

WebImageDTO: E
imgRefuniq1 str missing
imgTimest date missing
imgTypimage str missing
imgUrl str missing

ExpeditionFilter: F
comptes AC missing
destinataire str missing
recepisse str missing
reference str missing
startDate date missing
endDate date missing
typePrestationCommerciale AC missing
codePostal str missing
ville str missing
codeFiliale str missing
isDirectAno bool false
isRetours bool false
langue str missing
dateInfoTransp date missing
infosTpsIds AC missing
login str missing
password str missing
dateDebInfoDest date missing
dateFinInfoDest date missing
infosDesti AC missing
expeditions AC missing
paged bool false
typeConsultation str missing

SuiviExpeditionFilter: F
login str missing
password str missing
startDate date missing
endDate date missing
filiale str missing
langue str missing
refuniexp str missing
recepisse str missing
infosDesti AC missing
infosPro AC missing
comptes AC missing
typeInfoDesti str missing

InformationFilter: F
langue str missing
date date missing
infosTpsIds AC missing
)";

// Fields shared by several classes, in the same "field wire default" notation as the table,
// because both go through the same parser. Groups do not nest: CN spells out the three entity
// lines again and adds code and nom, while CL has no id, since those classes are not entities on
// the wire.
const QHash<QString, QStringList> GROUPS = {
    {u"E"_qs,
     {u"id dbl -1"_qs, u"idField obj<IdentityField> missing"_qs, u"metaClass any missing"_qs}},
    {u"CL"_qs, {u"code str missing"_qs, u"libelle str missing"_qs}},
    {u"CN"_qs,
     {u"id dbl -1"_qs, u"idField obj<IdentityField> missing"_qs, u"metaClass any missing"_qs,
      u"code str missing"_qs, u"nom str missing"_qs}},
    {u"F"_qs,
     {u"sortBy AC missing"_qs, u"useLike bool false"_qs, u"nb int 0"_qs, u"page int 0"_qs,
      u"sortAsc bool false"_qs}},
};

// Links the names used in the table to the meta-objects, so that the tests can inspect and create
// a class knowing only its name. A new travelling class needs an entry here, a block in the table
// and a higher count in everyClassIsInTheTable().
const QHash<QString, const QMetaObject*> CLASSES = {
    {u"UserSession"_qs, &UserSession::staticMetaObject},
    {u"Compte"_qs, &Compte::staticMetaObject},
    {u"ComptePK"_qs, &ComptePK::staticMetaObject},
    {u"ServiceAutorise"_qs, &ServiceAutorise::staticMetaObject},
    {u"ChampAutoriseDTO"_qs, &ChampAutoriseDTO::staticMetaObject},
    {u"TbWebLibelleEtatDTO"_qs, &TbWebLibelleEtatDTO::staticMetaObject},
    {u"TbWebLibelleEtatId"_qs, &TbWebLibelleEtatId::staticMetaObject},
    {u"TbWebParameterDTO"_qs, &TbWebParameterDTO::staticMetaObject},
    {u"TbWebParameterId"_qs, &TbWebParameterId::staticMetaObject},
    {u"TypePrestationCommerciale"_qs, &TypePrestationCommerciale::staticMetaObject},
    {u"TypeEmballage"_qs, &TypeEmballage::staticMetaObject},
    {u"ParametrageEtiquetteFo"_qs, &ParametrageEtiquetteFo::staticMetaObject},
    {u"ParametrageIntegration"_qs, &ParametrageIntegration::staticMetaObject},
    {u"TypeConsultation"_qs, &TypeConsultation::staticMetaObject},
    {u"Expedition"_qs, &Expedition::staticMetaObject},
    {u"PagedResultDTO"_qs, &PagedResultDTO::staticMetaObject},
    {u"InformationDestinataire"_qs, &InformationDestinataire::staticMetaObject},
    {u"Email"_qs, &Email::staticMetaObject},
    {u"SMS"_qs, &SMS::staticMetaObject},
    {u"InformationReseau"_qs, &InformationReseau::staticMetaObject},
    {u"InformationPro"_qs, &InformationPro::staticMetaObject},
    {u"WebImageDTO"_qs, &WebImageDTO::staticMetaObject},
    {u"ExpeditionFilter"_qs, &ExpeditionFilter::staticMetaObject},
    {u"SuiviExpeditionFilter"_qs, &SuiviExpeditionFilter::staticMetaObject},
    {u"InformationFilter"_qs, &InformationFilter::staticMetaObject},
};

// One expected field, both parts kept as the table's text. The real property is turned into the
// same notation for comparison, not the other way round.
struct Field {
    QString wire;
    QString initial;
};

// The table, class by class, groups expanded.
QMap<QString, QMap<QString, Field>> contract() {
    QMap<QString, QMap<QString, Field>> out;
    // The class whose block is being read; every field line goes to it until the next header line.
    QString current;
    // Splits at single blanks into name, wire type and initial value: "valeurNum dbl NaN" under
    // TbWebParameterDTO is stored as field valeurNum with {dbl, NaN}. Each line needs all three
    // words with one blank between them, since a double blank would shift the parts. A name given
    // twice keeps the later line.
    const auto addLine = [&](const QString& line) {
        const QStringList parts = line.split(u' ');
        out[current][parts.at(0)] = Field{parts.at(1), parts.at(2)};
    };
    for (const QString& raw : QString::fromUtf8(CONTRACT).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) continue;
        // A colon is what marks a header, so a field line must not contain one. That is why nested
        // types are written without their namespace, which cppType() adds.
        if (line.contains(u':')) {
            current = line.section(u':', 0, 0);
            // The bare index creates the entry, so a class with neither groups nor fields would
            // still be in the result and be checked.
            out[current];
            // "Compte: CN" gives the single group CN, and "ComptePK:" gives none, since empty
            // parts are skipped. A group name that is not in GROUPS expands to nothing; the field
            // comparison then reports the absent names.
            for (const QString& group : line.section(u':', 1).split(u' ', Qt::SkipEmptyParts)) {
                for (const QString& groupLine : GROUPS.value(group)) addLine(groupLine);
            }
            continue;
        }
        addLine(line);
    }
    return out;
}

// The C++ type a wire type maps to.
QString cppType(const QString& wire) {
    if (wire == u"str") return u"QString"_qs;
    if (wire == u"int") return u"int"_qs;
    if (wire == u"dbl") return u"double"_qs;
    if (wire == u"bool") return u"bool"_qs;
    if (wire == u"date") return u"QDateTime"_qs;
    // A collection and an untyped value are both plain variants in C++, so the type check cannot
    // tell AC from any. The distinction serves the reader of the table.
    if (wire == u"AC" || wire == u"any") return u"QVariant"_qs;
    if (wire.startsWith(u"obj<")) {
        // For obj<Email>, mid(4) leaves "Email>" and chopped(1) removes the bracket, giving
        // QSharedPointer<nimbi::domain::Email>. The namespace must be written out, because the
        // result is compared as text with the type name the meta-object reports.
        return u"QSharedPointer<nimbi::domain::"_qs + wire.mid(4).chopped(1) + u'>';
    }
    // An unknown wire type gives a name no property can have, so a typing error in the table fails
    // the comparison with the bad word in the message.
    return u"?"_qs + wire;
}

// What the property reads on a new object, in the table's notation.
QString initialOf(const QVariant& value, const QString& wire) {
    if (wire == u"str") {
        const QString text = value.toString();
        // Missing and empty are different on the wire: a null string reads as missing, while an
        // empty one becomes a pair of quotes, as the table writes it.
        if (text.isNull()) return u"missing"_qs;
        return u'"' + text + u'"';
    }
    if (wire == u"int") return QString::number(value.toInt());
    if (wire == u"dbl") {
        const double number = value.toDouble();
        // NaN is handled on its own because QString::number() would write it in lower case, which
        // does not match the table. An id of -1 simply becomes "-1".
        return std::isnan(number) ? u"NaN"_qs : QString::number(number);
    }
    if (wire == u"bool") return value.toBool() ? u"true"_qs : u"false"_qs;
    if (wire == u"date") return value.toDateTime().isValid() ? u"set"_qs : u"missing"_qs;
    // QVariant can give out the QObject* held in a shared pointer to a QObject class, so one test
    // serves every nested record type; an empty pointer gives null.
    if (wire.startsWith(u"obj<")) return value.value<QObject*>() ? u"set"_qs : u"missing"_qs;
    if (!value.isValid() || value.isNull()) return u"missing"_qs;
    // Only a real QVariantList is shown by its size: [] for the accounts of a new session, [4] for
    // its consultation kinds. Any other content reads as "set", so a list kept in another
    // container type would fail.
    if (value.metaType() == QMetaType::fromType<QVariantList>()) {
        const qsizetype size = value.toList().size();
        return size == 0 ? u"[]"_qs : u"[%1]"_qs.arg(size);
    }
    return u"set"_qs;
}

// The properties that travel: readable, writable and stored, inherited ones
// included, QObject's own left out.
QMap<QString, QMetaProperty> travelling(const QMetaObject* meta) {
    // A QMap keeps its keys sorted, as the expected fields are, so the two lists of names can be
    // compared directly whatever the order of declaration.
    QMap<QString, QMetaProperty> out;
    // Property indexes run from the base class down, so starting at QObject's own count leaves out
    // objectName and still covers every class in between.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // All three flags are needed. A property without a setter cannot be filled, and one
        // declared as not stored is meant to stay on the device even if it can be written.
        if (property.isReadable() && property.isWritable() && property.isStored()) {
            out.insert(QString::fromLatin1(property.name()), property);
        }
    }
    return out;
}

}  // namespace

class tst_WireContract : public QObject {
    Q_OBJECT

private slots:
    void everyClassIsInTheTable() {
        const auto table = contract();
        // A fixed number, so that a block deleted from the table is noticed: the loops over the
        // table would simply stop checking that class.
        QCOMPARE(table.size(), 25);
        for (const QString& name : table.keys()) QVERIFY2(CLASSES.contains(name), qPrintable(name));
    }

    // One row for each class, so a failure names the class and the others are still checked.
    void fields_data() {
        QTest::addColumn<QString>("className");
        for (const QString& name : contract().keys()) QTest::newRow(qPrintable(name)) << name;
    }

    // Checks one class in two steps: first that the travelling names are exactly the expected
    // ones, then the type, the notify signal and the initial value of each.
    void fields() {
        QFETCH(QString, className);
        const QMetaObject* meta = CLASSES.value(className);
        // value() gives null for a name that is not in CLASSES, and everything below follows this
        // pointer.
        QVERIFY(meta);
        const QMap<QString, Field> expected = contract().value(className);
        const QMap<QString, QMetaProperty> actual = travelling(meta);
        // Compares the names in both directions at once, so a field too many fails just like one
        // too few. It also has to come before the loop, which looks up each expected name in the
        // actual properties and relies on finding it.
        QCOMPARE(QStringList(actual.keys()), QStringList(expected.keys()));

        // The codec builds records with their no-argument constructor.
        std::unique_ptr<QObject> record(meta->newInstance());
        // newInstance() finds only constructors marked Q_INVOKABLE and returns null otherwise.
        // Without this check the reads below would go through a null record.
        QVERIFY2(record, "no invokable constructor");
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QMetaProperty property = actual.value(it.key());
            QCOMPARE(QString::fromLatin1(property.typeName()), cppType(it->wire));
            // A property without a notify signal could be filled from the wire without any bound
            // screen being told.
            QVERIFY2(property.hasNotifySignal(), qPrintable(it.key()));
            // Read from an object on which nothing has been set, so this is the value sent for a
            // field nobody filled in. Changing a member's initial value changes the contract and
            // fails here.
            QCOMPARE(initialOf(property.read(record.get()), it->wire), it->initial);
        }
    }

    // What is derived or kept on the device never travels, but screens can
    // still bind to it.
    void derivedPropertiesStayHome_data() {
        // The list is written by hand: a new derived property is checked here only once it gets a
        // row. If it starts to travel by mistake, though, fields() reports it as an extra name.
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("property");
        QTest::newRow("Compte.label") << u"Compte"_qs << u"label"_qs;
        QTest::newRow("TypePrestationCommerciale.label")
            << u"TypePrestationCommerciale"_qs << u"label"_qs;
        QTest::newRow("Expedition.adressDA") << u"Expedition"_qs << u"adressDA"_qs;
        QTest::newRow("Expedition.label") << u"Expedition"_qs << u"label"_qs;
        QTest::newRow("InformationDestinataire.isSent")
            << u"InformationDestinataire"_qs << u"isSent"_qs;
        QTest::newRow("InformationPro.isResolved") << u"InformationPro"_qs << u"isResolved"_qs;
        QTest::newRow("ExpeditionFilter.typeConsultationObject")
            << u"ExpeditionFilter"_qs << u"typeConsultationObject"_qs;
    }

    void derivedPropertiesStayHome() {
        QFETCH(QString, className);
        QFETCH(QString, property);
        const QMetaObject* meta = CLASSES.value(className);
        const int index = meta->indexOfProperty(qPrintable(property));
        // indexOfProperty() returns -1 for an unknown name. Without this check a renamed property
        // would pass the last line simply by not being found.
        QVERIFY(index >= 0);
        // Derived values change when the fields behind them do, so a screen bound to one needs the
        // signal even though the value is never sent.
        QVERIFY(meta->property(index).hasNotifySignal());
        QVERIFY(!travelling(meta).contains(property));
    }

    void writeOnlyTableIsNoProperty() {
        // A shipment is given the label table through a setter only and exposes no property for
        // it, so the table cannot travel with each shipment. The property of the same name on
        // UserSession does travel.
        QCOMPARE(Expedition::staticMetaObject.indexOfProperty("libellesEtatDTO"), -1);
    }
};

QTEST_GUILESS_MAIN(tst_WireContract)
#include "tst_WireContract.moc"
