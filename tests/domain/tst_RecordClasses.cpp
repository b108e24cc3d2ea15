// The records with the AMF codec: every travelling class registered under the
// alias of the settings file, a missing alias reported at start-up, records
// filled from the wire (nested records, lists, missing values) and what goes
// out for a filter.

#include "domain/model/Expedition.h"
#include "domain/model/InformationDestinataire.h"
#include "domain/model/PagedResultDTO.h"
#include "domain/model/RecordClasses.h"
#include "domain/model/filters/ExpeditionFilter.h"
#include "domain/model/user/Compte.h"
#include "domain/model/user/UserSession.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Reader3.h"
#include "platform/amf/Value.h"
#include "platform/amf/Writer3.h"
#include "platform/runtime/AppSettings.h"

#include <QtTest>

using namespace nimbi;
using namespace nimbi::domain;

namespace {

// Common start of the aliases. Some classes add a sub-package after it, as in "user.Compte", while
// others such as Expedition follow directly.
const QString PREFIX = u"com.velmar.portail.model."_qs;

// The path depends on NIMBI_SOURCE_DIR being set in the test environment. When it is unset the
// variable reads as empty and the path becomes "/config/nimbi.ini".
QString settingsFile() {
    return qEnvironmentVariable("NIMBI_SOURCE_DIR") + u"/config/nimbi.ini"_qs;
}

// A typed object as the server would send it.
amf::ObjectPtr object(const QString& alias, const QList<QPair<QString, QVariant>>& members) {
    auto o = amf::ObjectPtr::create(alias);
    for (const auto& [name, value] : members) {
        // Only a value whose type is exactly QVariantList is flagged as a list when inserted. A
        // QStringList, for example, would go in unflagged.
        const bool list = value.metaType() == QMetaType::fromType<QVariantList>();
        o->insert(name, value, list);
    }
    return o;
}

// Wrapping the pointer in a QVariant lets one object be a member or a list element of another.
QVariant wire(const amf::ObjectPtr& o) {
    return QVariant::fromValue(o);
}

// Encodes a value with no registry (so typed objects go as they are) and
// decodes it with the app's registry.
QVariant throughTheWire(const QVariant& value, const amf::ClassRegistry& registry) {
    const QByteArray bytes = amf::Writer3::encode(value);
    amf::Options options;
    // The options hold only the registry's address, so the registry must stay alive until the read
    // is done.
    options.registry = &registry;
    amf::Reader3 reader(bytes, options);
    return reader.read();
}

}  // namespace

// The tests share registry_, which initTestCase fills once and the wire tests then use for
// decoding or encoding. The missing-alias test builds its own registry and settings instead, so
// its gaps do not reach the others.
class tst_RecordClasses : public QObject {
    Q_OBJECT

    amf::ClassRegistry registry_;

private slots:
    // Qt Test runs this slot before the tests and skips them if it fails. The settings are loaded
    // first because they hold the aliases; an empty result from setUp means that no class lacks
    // one.
    void initTestCase() {
        QVERIFY(runtime::AppSettings::instance().load(settingsFile()));
        QVERIFY(RecordClasses::setUp(registry_).isEmpty());
    }

    void everyTravellingClassHasItsAlias() {
        const QStringList names = RecordClasses::travellingClassNames();
        // The count is fixed on purpose: adding or removing a travelling class means changing this
        // number along with the settings file.
        QCOMPARE(names.size(), 25);
        QVERIFY(registry_.missingAliases(names).isEmpty());
        QSet<QString> aliases;
        for (const QString& name : names) {
            const QString alias = runtime::AppSettings::instance().text(u"aliases"_qs, name);
            QVERIFY2(alias.startsWith(PREFIX), qPrintable(name));
            // The dot makes the whole last part of the alias match. Without it, an alias ending in
            // "SuiviExpedition" would pass for "Expedition".
            QVERIFY2(alias.endsWith(u'.' + name), qPrintable(alias));
            const amf::ClassRegistry::ClassInfo* info = registry_.byAlias(alias);
            QVERIFY2(info, qPrintable(alias));
            // The registry stores the class name with its namespace, so only the part after the
            // last "::" is compared, such as "Compte" from "nimbi::domain::Compte".
            QCOMPARE(info->className.section(u"::"_qs, -1), name);
            aliases.insert(alias);
        }
        // The set drops duplicates, so two classes sharing an alias would make it smaller than the
        // list of names.
        QCOMPARE(aliases.size(), names.size());
    }

    void appRegistryIsSetUpOnce() {
        amf::ClassRegistry& app = RecordClasses::appRegistry();
        QCOMPARE(&app, &RecordClasses::appRegistry());
        // Setting up a registry that is already set up must be harmless: both repeated calls
        // report nothing missing and the aliases still resolve.
        QVERIFY(RecordClasses::setUp(app).isEmpty());
        QVERIFY(RecordClasses::setUp(app).isEmpty());
        QVERIFY(app.byAlias(PREFIX + u"Expedition"_qs));
    }

    void missingAliasIsReportedAtOnce() {
        runtime::AppSettings settings;
        for (const QString& name : RecordClasses::travellingClassNames()) {
            // These two names are left out of the settings, so they are the ones that must be
            // reported. The others get an alias without a sub-package, which is enough here
            // because only its presence matters.
            if (name == u"Expedition" || name == u"SMS") continue;
            settings.setValue(u"aliases"_qs, name, PREFIX + name);
        }
        amf::ClassRegistry registry;
        // Classes are registered before the aliases are applied, the order this test relies on.
        RecordClasses::registerAll(registry);
        // Expected messages must be announced before the call that logs them. Qt Test also fails
        // the test if one never arrives, so this checks that there is one critical message per
        // missing class.
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(u"no class alias for Expedition"_qs));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"no class alias for SMS"_qs));
        // The returned list is compared in order, so Expedition must come before SMS.
        QCOMPARE(RecordClasses::applyAliases(registry, settings),
                 (QStringList{u"Expedition"_qs, u"SMS"_qs}));
    }

    void sessionFromTheWire() {
        // The session is built from the inside out: the key goes into the account, and the account
        // and the parameter go into lists of the session.
        const amf::ObjectPtr key = object(PREFIX + u"user.ComptePK"_qs,
                                          {{u"compte"_qs, u"0042"_qs}, {u"codeSA"_qs, u"LY"_qs}});
        const amf::ObjectPtr account =
            object(PREFIX + u"user.Compte"_qs, {{u"id"_qs, 7},
                                                {u"idField"_qs, wire(key)},
                                                {u"nom"_qs, u"Acme"_qs},
                                                {u"libelleSA"_qs, u"Lyon"_qs},
                                                {u"code"_qs, QVariant::fromValue(nullptr)}});
        const amf::ObjectPtr parameterId =
            object(PREFIX + u"user.TbWebParameterId"_qs, {{u"identifiant"_qs, u"REFRESH_INFD"_qs}});
        const amf::ObjectPtr parameter =
            object(PREFIX + u"user.TbWebParameterDTO"_qs,
                   {{u"paramid"_qs, wire(parameterId)}, {u"valeurNum"_qs, 30}});
        // The members cover several cases at once: plain values, a date, lists of nested objects,
        // an explicit null for servicesAutorises, and a member the class does not know, which must
        // be skipped without spoiling the rest.
        const amf::ObjectPtr session =
            object(PREFIX + u"user.UserSession"_qs,
                   {{u"identifiant"_qs, u"jdupont"_qs},
                    {u"motDePasse"_qs, u"secret"_qs},
                    {u"isDirectAno"_qs, true},
                    {u"lastDisconnect"_qs, QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC)},
                    {u"comptes"_qs, QVariantList{wire(account)}},
                    {u"webParametersDTO"_qs, QVariantList{wire(parameter)}},
                    {u"servicesAutorises"_qs, QVariant::fromValue(nullptr)},
                    {u"unknownMember"_qs, u"ignored"_qs}});

        // The record pointer owns the decoded session. The plain pointers taken from it below are
        // valid only while decoded lives.
        const amf::RecordPtr decoded = amf::toRecord(throughTheWire(wire(session), registry_));
        auto* user = qobject_cast<UserSession*>(decoded.data());
        QVERIFY(user);
        QCOMPARE(user->identifiant(), u"jdupont"_qs);
        QCOMPARE(user->motDePasse(), u"secret"_qs);
        QVERIFY(user->isDirectAno());
        QCOMPARE(user->lastDisconnect(), QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC));
        QVERIFY(!user->servicesAutorises().isValid());
        // The 30 is the valeurNum of the nested REFRESH_INFD parameter, so this passes only if the
        // parameter and its id were both decoded into records.
        QCOMPARE(user->getTimer(UserSession::TIMER_INFD), 30.0);
        const QList<Compte*> accounts = field::recordsOf<Compte>(user->comptes());
        QCOMPARE(accounts.size(), 1);
        // The id went out as the integer 7 and is read back as a double.
        QCOMPARE(accounts[0]->id(), 7.0);
        QVERIFY(accounts[0]->code().isNull());
        // The label joins nom, the compte of the nested key and libelleSA with line breaks, so it
        // also shows that idField was filled.
        QCOMPARE(accounts[0]->label(), u"Acme\n0042\nLyon"_qs);
        QCOMPARE(accounts[0]->getPK()->codeSA(), u"LY"_qs);
        // The kinds built by the constructor stay when the server sends none.
        QCOMPARE(field::items(user->expeditionKindList()).size(), 4);
    }

    // A page whose shipments lack their references: each reference is NaN,
    // so no two of them are the same shipment.
    void pageFromTheWire() {
        // The number types differ from the record's on purpose: 2.0 must arrive as the integer 2
        // and the integer 1 as true. The reference is sent as an explicit null, while refunienl is
        // not sent at all.
        const auto shipment = [](const QString& recepisse) {
            return wire(
                object(PREFIX + u"Expedition"_qs, {{u"recepisse"_qs, recepisse},
                                                   {u"refuniexp"_qs, QVariant::fromValue(nullptr)},
                                                   {u"compteurNotifEnvoye"_qs, 2.0},
                                                   {u"instructionADonner"_qs, 1}}));
        };
        const amf::ObjectPtr page =
            object(PREFIX + u"PagedResultDTO"_qs,
                   {{u"page"_qs, 1},
                    {u"resultCount"_qs, 2},
                    {u"results"_qs, QVariantList{shipment(u"R1"_qs), shipment(u"R2"_qs)}}});
        const amf::RecordPtr decoded = amf::toRecord(throughTheWire(wire(page), registry_));
        auto* result = qobject_cast<PagedResultDTO*>(decoded.data());
        QVERIFY(result);
        QCOMPARE(result->resultCount(), 2);
        const QList<Expedition*> rows = field::recordsOf<Expedition>(result->results());
        QCOMPARE(rows.size(), 2);
        QVERIFY(std::isnan(rows[0]->refuniexp()));
        // A member left out of the message reads as NaN, just like the one sent as null above.
        QVERIFY(std::isnan(rows[0]->refunienl()));
        // NaN equals nothing, not even another NaN, so a comparison by reference cannot match
        // these rows.
        QVERIFY(!rows[0]->compareTo(rows[1]));
        QCOMPARE(rows[0]->compteurNotifEnvoye(), 2);
        QVERIFY(rows[0]->instructionADonner());
        QCOMPARE(rows[1]->recepisse(), u"R2"_qs);
        // observation was never sent and must read as empty text. The comparison would accept a
        // null string as well.
        QCOMPARE(rows[0]->observation(), u""_qs);
    }

    // What a filter sends: its travelling members only, under its alias.
    void filterOnTheWire() {
        ExpeditionFilter filter;
        filter.setLogin(u"jdupont"_qs);
        filter.setTypeConsultation(TypeConsultation::TYPE_DA);
        auto shipment = field::makeRecord<Expedition>();
        // This reference does not fit in 32 bits, so it shows that large references keep every
        // digit on the way out.
        shipment->setRefuniexp(123456789012.0);
        filter.setExpeditions(QVariantList{field::item(shipment)});

        amf::Options options;
        options.registry = &registry_;
        // The filter lives on the stack and is passed as a plain QObject pointer; the variant does
        // not take ownership of it. The registry in the options supplies the alias to write.
        const QByteArray bytes =
            amf::Writer3::encode(QVariant::fromValue<QObject*>(&filter), options);
        amf::Reader3 reader(bytes);  // no registry: every object as received
        const amf::ObjectPtr sent = amf::toObject(reader.read());
        QVERIFY(sent);
        QCOMPARE(sent->alias(), PREFIX + u"filters.ExpeditionFilter"_qs);
        // The chosen kind travels only as its code in typeConsultation, not as the record behind
        // it. objectName is a property of QObject itself and must stay out too.
        QVERIFY(!sent->contains(u"typeConsultationObject"_qs));
        QVERIFY(!sent->contains(u"objectName"_qs));
        QCOMPARE(sent->value(u"typeConsultation"_qs).toString(), u"DA"_qs);
        QCOMPARE(sent->value(u"login"_qs).toString(), u"jdupont"_qs);
        // Another fixed count: a member added to what the filter sends changes it, and the
        // server's class has to agree.
        QCOMPARE(sent->memberNames().size(), 28);
        const QVariantList expeditions = sent->value(u"expeditions"_qs).toList();
        QCOMPARE(expeditions.size(), 1);
        const amf::ObjectPtr row = amf::toObject(expeditions.at(0));
        QCOMPARE(row->alias(), PREFIX + u"Expedition"_qs);
        QCOMPARE(row->value(u"refuniexp"_qs).toDouble(), 123456789012.0);
        QCOMPARE(row->value(u"localite"_qs).toString(), u""_qs);
        // The nested shipment follows the same rule as the filter: members that do not travel are
        // left out at every level checked here.
        QVERIFY(!row->contains(u"adressDA"_qs));
        QVERIFY(!row->contains(u"label"_qs));

        // Lists go as the protocol's list collection, and a missing list as
        // null: the server reads a null account list as "every account".
        const int expeditionsAt = sent->indexOf(u"expeditions"_qs);
        // The list flag belongs to the member's place in the object, not to its value, so it is
        // looked up by index.
        QVERIFY(sent->isArrayCollectionAt(expeditionsAt));
        QVERIFY(amf::isNull(sent->value(u"comptes"_qs)));
    }
};

QTEST_GUILESS_MAIN(tst_RecordClasses)
#include "tst_RecordClasses.moc"
