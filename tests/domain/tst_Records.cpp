// Entity bases, paged results, session records, the shipment and the notice
// records: their rules, and how the AMF layer fills them (by name through the
// meta-object, nested records handed over as plain QObject pointers).

#include "domain/model/AbstractCodeEtLibelleBO.h"
#include "domain/model/AbstractCodeEtNomBO.h"
#include "domain/model/Expedition.h"
#include "domain/model/InformationDestinataire.h"
#include "domain/model/InformationPro.h"
#include "domain/model/PagedResultDTO.h"
#include "domain/model/user/Compte.h"
#include "domain/model/user/TbWebLibelleEtatDTO.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace nimbi::domain;

namespace {

using field::item;
using field::makeRecord;

// The variant carries a bare QObject*, the form in which nested records are handed over. It owns
// nothing, so the caller keeps the object alive through a local, a unique_ptr or a parent for as
// long as the list is read.
QVariant obj(QObject* object) {
    return QVariant::fromValue(object);
}

// A fixed day in UTC: the cases differ by hour alone, and the time zone of the machine cannot
// change which of two times is later.
QDateTime at(int hour) {
    return QDateTime(QDate(2024, 3, 5), QTime(hour, 0), Qt::UTC);
}

// A status-label row; owned by `owner`.
TbWebLibelleEtatDTO* row(QObject* owner, const QString& situ, const QString& justif,
                         const QString& colis, const QString& etat) {
    auto* r = new TbWebLibelleEtatDTO(owner);
    // The code pair sits on a separate key record, not on the row itself. A row that never gets a
    // key therefore has no codes to match, which is not the same as a row whose key holds missing
    // codes; matchingCodes() checks both.
    auto key = makeRecord<TbWebLibelleEtatId>();
    key->setCodeSitu(situ);
    key->setCodeJustif(justif);
    r->setLibelleEtatId(key);
    r->setLibelleColis(colis);
    r->setEtat(etat);
    return r;
}

}  // namespace

// Each private slot is a test case that QtTest finds through the meta-object. A slot ending in
// _data fills a table, and the slot with the same name without the ending runs once per row,
// reading the columns by name with QFETCH. Slot names and column names must therefore stay in
// step, or the values do not reach the test. The class has no members: each case builds its own
// records, so the order of the slots does not matter.
class tst_Records : public QObject {
    Q_OBJECT

private slots:
    // Records hold their nested records and the records of their lists by
    // shared pointer: a decoded tree lives as long as someone holds its root.
    void nestedRecordsAreShared() {
        auto page = makeRecord<PagedResultDTO>();
        auto shipment = makeRecord<Expedition>();
        auto notice = makeRecord<InformationDestinataire>();
        auto email = makeRecord<Email>();
        notice->setEmail(email);
        // Two record types share one list on purpose. The typed readers below must each pick out
        // their own kind, so both sizes are 1 although the list has two items.
        page->setResults(QVariantList{item(shipment), item(notice)});
        // Weak pointers watch the lifetime without prolonging it. A strong pointer kept here would
        // make the checks after page.reset() fail.
        const QWeakPointer<Expedition> weakShipment = shipment;
        const QWeakPointer<Email> weakEmail = email;
        // After these three resets the shipment is held only through the page's list, and the
        // e-mail only through the notice in that same list. The e-mail thus proves that ownership
        // goes down two levels.
        shipment.reset();
        notice.reset();
        email.reset();
        QVERIFY(!weakShipment.isNull());
        QCOMPARE(field::recordsOf<Expedition>(page->results()).size(), 1);
        QCOMPARE(field::sharedRecordsOf<InformationDestinataire>(page->results()).size(), 1);
        QVERIFY(!weakEmail.isNull());
        // What a QML view is given: the same records as plain objects.
        const QVariantList shown = field::objectList(page->results());
        // Same address, not an equal copy. The strong reference is a temporary that ends with the
        // statement, so it does not disturb the lifetime checks below.
        QCOMPARE(shown.at(0).value<QObject*>(), weakShipment.toStrongRef().data());
        QCOMPARE(shown.at(0).metaType(), QMetaType::fromType<QObject*>());
        // The list in `shown` holds plain pointers and keeps nothing alive: once the page is gone
        // they point to destroyed records and must not be followed.
        page.reset();
        QVERIFY(weakShipment.isNull());
        QVERIFY(weakEmail.isNull());
    }

    // A list given as any sequence is kept as a QVariantList; null is missing.
    void listsAreNormalised() {
        Expedition shipment;
        // A QStringList is a different metatype from QVariantList, though toList() can convert it.
        // The check on the stored metatype shows that the setter converts the value and does not
        // merely keep what it was given.
        shipment.setListPOD(QStringList{u"a"_qs, u"b"_qs});
        QCOMPARE(shipment.listPOD().metaType(), QMetaType::fromType<QVariantList>());
        QCOMPARE(shipment.listPOD().toList(), (QVariantList{u"a"_qs, u"b"_qs}));
        // A variant made from nullptr is still valid in Qt: it has a type and is merely null. The
        // setter has to turn it into an invalid variant for isValid() to be false here.
        shipment.setListPOD(QVariant::fromValue(nullptr));
        QVERIFY(!shipment.listPOD().isValid());
        PagedResultDTO page;
        QVERIFY(page.results().isValid());  // starts as an empty list, not missing
        QVERIFY(page.results().toList().isEmpty());
    }

    // A signal on every call would make bindings re-evaluate for nothing, so each block below sets
    // a value that is no change, or sets the same value twice, and counts the signals.
    void settersNotifyOnlyChanges() {
        Expedition shipment;
        QSignalSpy ref(&shipment, &Expedition::refuniexpChanged);
        // The field starts as NaN, and NaN never equals itself under ==. A setter with a plain
        // comparison would see a change here and emit.
        shipment.setRefuniexp(qQNaN());  // NaN to NaN is no change
        QCOMPARE(ref.count(), 0);
        shipment.setRefuniexp(12);
        shipment.setRefuniexp(12);
        QCOMPARE(ref.count(), 1);

        QSignalSpy observation(&shipment, &Expedition::observationChanged);
        // The field starts as an empty string. QString's == holds a null and an empty string to be
        // equal, so the setter must also compare isNull() for this call to give its one signal.
        shipment.setObservation(QString());  // "" to missing is a change on the wire
        QCOMPARE(observation.count(), 1);

        PagedResultDTO page;
        QSignalSpy pageSpy(&page, &PagedResultDTO::pageChanged);
        // The page starts at 0, so of the calls 0, 3, 3 only the first 3 is a change and the count
        // ends at 1.
        page.setPage(0);
        page.setPage(3);
        page.setPage(3);
        QCOMPARE(pageSpy.count(), 1);
    }

    // Equality is by content: two new entities are equal although they are distinct objects. The
    // test then changes one field at a time, so that each refusal has a single cause.
    void entityEquality() {
        AbstractCodeEtNomBO a;
        AbstractCodeEtNomBO b;
        QVERIFY(a.equals(&b));
        QVERIFY(!a.equals(nullptr));
        b.setId(4);
        QVERIFY(!a.equals(&b));
        // Puts the id back to its initial value. Without this step the checks on metaClass below
        // would fail on the id and prove nothing about lists.
        b.setId(-1);
        // Lists compare item by item; the same record in both is the same.
        auto shared = std::make_unique<QObject>();
        a.setMetaClass(QVariantList{obj(shared.get()), 1});
        // One item more than in the other list, with the first two the same: a comparison that
        // stopped at the end of the shorter list would wrongly find them equal.
        b.setMetaClass(QVariantList{obj(shared.get()), 1, 2});
        QVERIFY(!a.equals(&b));
        b.setMetaClass(QVariantList{obj(shared.get()), 1});
        QVERIFY(a.equals(&b));
        // Nothing in common: nothing compared.
        QObject plain;
        QVERIFY(!a.equals(&plain));
    }

    // Covers the key collector and the debugging texts, in which a missing value is written as
    // null, except in the account key's own text, which shows codeSA alone.
    void keysAndTexts() {
        Compte keyed;
        auto key = makeRecord<ComptePK>();
        key->setCompte(u"C1"_qs);
        keyed.setIdField(key);
        Compte bare;
        // The account without a key is skipped and leaves no empty entry: two accounts go in and
        // one key comes out. It is the very key object set above, as the address check shows.
        const QVariantList keys = AbstractEntity::getPKs(QVariantList{obj(&bare), obj(&keyed)});
        QCOMPARE(keys.size(), 1);
        QCOMPARE(field::objectOf(keys.at(0)), key.data());
        QVERIFY(AbstractEntity::getPKs(QVariant()).isEmpty());

        QCOMPARE(AbstractCodeEtNomBO().toString(), u"id=-1, code=null, nom=null"_qs);
        AbstractCodeEtLibelleBO lookup;
        lookup.setCode(u"X"_qs);
        QCOMPARE(lookup.toString(), u"code=X, libelle=null"_qs);
        // Larger than a 32-bit integer, and with more digits than the default double formatting
        // keeps: QString::number(123456789012.0) gives 1.23457e+11. The text must show all twelve
        // digits.
        keyed.setId(123456789012.0);
        keyed.setNom(u"Dupont"_qs);
        QCOMPARE(keyed.toString(), u"---- Compte:id=123456789012, code=null, nom=Dupont"_qs);
        key->setCodeSA(u"SA"_qs);
        QCOMPARE(key->toString(), u"---- Compte:\ncodeSA=SA"_qs);
        QCOMPARE(IdentityField().toString(), u""_qs);
    }

    // Both parts of the key count: the same account number under agencies A and B is not equal,
    // and becomes equal once the second agency is A too.
    void accountKeysEqual() {
        ComptePK a, b;
        QVERIFY(a.equals(&b));  // two missing values are equal
        a.setCompte(u"1"_qs);
        b.setCompte(u"1"_qs);
        a.setCodeSA(u"A"_qs);
        b.setCodeSA(u"B"_qs);
        QVERIFY(!a.equals(&b));
        b.setCodeSA(u"A"_qs);
        QVERIFY(a.equals(&b));
        IdentityField other;
        // Checked in both directions, because the second call starts from the base record, which
        // knows nothing of the account fields and must still refuse a key of a more specific type.
        QVERIFY(!a.equals(&other));
        QVERIFY(!other.equals(&a));
    }

    // The name is cut at 35 UTF-16 code units, the unit QString counts in, and not at 35 visible
    // characters. The last two rows place a character made of two units on either side of that
    // limit.
    void accountLabel_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("shown");
        const QString fifty = QString(50, u'N');
        QTest::newRow("long name cut at 35") << fifty << fifty.left(35);
        QTest::newRow("short name whole") << u"Dupont"_qs << u"Dupont"_qs;
        QTest::newRow("missing name") << QString() << u""_qs;
        // A character outside the BMP across the cut goes whole.
        const QString emoji = QString(34, u'a') + QString::fromUtf8("\xF0\x9F\x9A\x9A") + u"bc"_qs;
        // Here 34 letters come first, so the pair takes units 35 and 36. A plain left(35) would
        // keep half of it, which is no valid text; the label stops at 34 units instead.
        QTest::newRow("pair across the cut") << emoji << QString(34, u'a');
        // One letter fewer: the pair takes units 34 and 35, fits exactly and is kept, while the
        // "bc" after it is dropped.
        const QString fits = QString(33, u'a') + QString::fromUtf8("\xF0\x9F\x9A\x9A") + u"bc"_qs;
        QTest::newRow("pair before the cut") << fits << fits.left(35);
    }

    // The label is three lines: the cut name, the account number taken from the key, and the
    // agency. The number lives on the key, so setting the key must refresh the label just as
    // setting a name does.
    void accountLabel() {
        QFETCH(QString, nom);
        QFETCH(QString, shown);
        Compte account;
        QSignalSpy changed(&account, &Compte::labelChanged);
        account.setNom(nom);
        auto key = makeRecord<ComptePK>();
        key->setCompte(u"0042"_qs);
        account.setIdField(key);
        account.setLibelleSA(u"Agence Lyon"_qs);
        QCOMPARE(account.label(), shown + u"\n0042\nAgence Lyon"_qs);
        // A lower bound, because the row with the missing name sets a value the field already has.
        // Only the key and the agency are sure to change the label in every row.
        QVERIFY(changed.count() >= 2);
        QVERIFY(!account.label().contains(QChar::ReplacementCharacter));
    }

    void accountWithoutKey() {
        Compte account;
        QVERIFY(!account.getPK());
        // A key of the base type is present but is not an account key, so getPK() must still give
        // null instead of casting it blindly.
        account.setIdField(makeRecord<IdentityField>());
        QVERIFY(!account.getPK());
        // Both line breaks stay even when all three parts are missing, so each part keeps its
        // line.
        QCOMPARE(account.label(), u"\n\n"_qs);
    }

    // Codes match exactly and in their own places: swapped codes, a trailing blank or another
    // letter case are all refused.
    void matchingCodes() {
        QObject owner;
        TbWebLibelleEtatDTO* r = row(&owner, u"A"_qs, u"B"_qs, {}, {});
        QVERIFY(r->areMatchingCode(u"A"_qs, u"B"_qs));
        QVERIFY(!r->areMatchingCode(u"B"_qs, u"A"_qs));
        QVERIFY(!r->areMatchingCode(u"A "_qs, u"B"_qs));
        QVERIFY(!r->areMatchingCode(u"a"_qs, u"B"_qs));
        QVERIFY(!r->areMatchingCode(u"A"_qs, QString()));
        TbWebLibelleEtatDTO* missing = row(&owner, u"A"_qs, QString(), {}, {});
        // A missing code on the row matches a missing code in the query, but not an empty one:
        // null and "" are different values in this lookup.
        QVERIFY(missing->areMatchingCode(u"A"_qs, QString()));
        QVERIFY(!missing->areMatchingCode(u"A"_qs, u""_qs));
        TbWebLibelleEtatDTO keyless;
        // Without a key there is nothing to compare, so even two missing codes do not match. The
        // row above, whose key exists but holds a missing code, does match.
        QVERIFY(!keyless.areMatchingCode(QString(), QString()));
    }

    // Which code pair a shipment looks up, and what it shows.
    void statusLabels_data() {
        // The situation and the justification are chosen separately. The shipment's own code is
        // used when its time is later than the tracking time, otherwise the tracking code: tmssit
        // against sueTmssit decides the situation, tmssij against sueTmssij the justification. In
        // the first row 10 is later than 9, giving S1, and 8 is not later than 9, giving J2, so
        // the pair (S1, J2) finds the mixed label.
        QTest::addColumn<QDateTime>("tmssit");
        QTest::addColumn<QDateTime>("sueTmssit");
        QTest::addColumn<QDateTime>("tmssij");
        QTest::addColumn<QDateTime>("sueTmssij");
        QTest::addColumn<QString>("libelleEtat");
        QTest::addColumn<QString>("etat");
        // Rows (situation, justification): own = (S1, J1), tracking = (S2, J2),
        // mixed = (S1, J2), (S2, J1) blank parcel label.
        QTest::newRow("own situation, tracking justification")
            << at(10) << at(9) << at(8) << at(9) << u"mixed"_qs << u"state mixed"_qs;
        QTest::newRow("both missing: tracking codes")
            << QDateTime() << QDateTime() << QDateTime() << QDateTime() << u"tracking"_qs
            << u"state tracking"_qs;
        // An own time with no tracking time to set against it counts as later, so both own codes
        // are used.
        QTest::newRow("own set, tracking missing: own codes")
            << at(1) << QDateTime() << at(1) << QDateTime() << u"own"_qs << u"state own"_qs;
        // A tie goes to the tracking codes. Turning the strict comparison into "later or equal"
        // would break this row alone.
        QTest::newRow("equal times: tracking codes")
            << at(9) << at(9) << at(9) << at(9) << u"tracking"_qs << u"state tracking"_qs;
        // Times 8 against 9 give S2, and 10 against 9 give J1. That row is found, but its parcel
        // label is only blanks, so the label falls back to the no-match text while the state still
        // comes from the row.
        QTest::newRow("blank parcel label") << at(8) << at(9) << at(10) << at(9)
                                            << Expedition::NO_MATCHING_LABEL << u"state blank"_qs;
    }

    void statusLabels() {
        QFETCH(QDateTime, tmssit);
        QFETCH(QDateTime, sueTmssit);
        QFETCH(QDateTime, tmssij);
        QFETCH(QDateTime, sueTmssij);
        QFETCH(QString, libelleEtat);
        QFETCH(QString, etat);
        QObject owner;
        // The blanks around " own " and " state tracking\n" are absent from the expected texts, so
        // the lookup must trim. The last row repeats the pair (S1, J2): the first match has to
        // win, or "second" would show up.
        const QVariantList table = {
            obj(row(&owner, u"S1"_qs, u"J1"_qs, u" own "_qs, u"state own"_qs)),
            obj(row(&owner, u"S2"_qs, u"J2"_qs, u"tracking"_qs, u" state tracking\n"_qs)),
            obj(row(&owner, u"S1"_qs, u"J2"_qs, u"mixed"_qs, u"state mixed"_qs)),
            obj(row(&owner, u"S2"_qs, u"J1"_qs, u"   "_qs, u"state blank"_qs)),
            obj(row(&owner, u"S1"_qs, u"J2"_qs, u"second"_qs, u"second"_qs)),
        };
        Expedition shipment;
        shipment.setCodsit(u"S1"_qs);
        shipment.setCodjus(u"J1"_qs);
        shipment.setSueCodsit(u"S2"_qs);
        shipment.setSueCodjus(u"J2"_qs);
        shipment.setTmssit(tmssit);
        shipment.setSueTmssit(sueTmssit);
        shipment.setTmssij(tmssij);
        shipment.setSueTmssij(sueTmssij);
        // The table goes in last, after the codes and times that select a row. Both labels are
        // expected to be in place as soon as it is set.
        shipment.setLibellesEtatDTO(table);
        QCOMPARE(shipment.libelleEtat(), libelleEtat);
        QCOMPARE(shipment.etat(), etat);
    }

    void statusLabelsWithoutTable() {
        QObject owner;
        Expedition shipment;
        shipment.setSueCodsit(u"S"_qs);
        // Three ways to find nothing: no table, an empty table, and a table whose only row has
        // other codes. All end in the same fixed text, for the label and the state alike.
        for (const QVariant& table :
             {QVariant(), QVariant(QVariantList()),
              QVariant(QVariantList{obj(row(&owner, u"X"_qs, u"Y"_qs, u"x"_qs, u"y"_qs))})}) {
            // Plants an old label, so a setter that merely returned early when it found no row
            // would be caught.
            shipment.setLibelleEtat(u"stale"_qs);
            shipment.setLibellesEtatDTO(table);
            QCOMPARE(shipment.libelleEtat(), Expedition::NO_MATCHING_LABEL);
            QCOMPARE(shipment.etat(), Expedition::NO_MATCHING_LABEL);
        }
    }

    void deliveryAddress_data() {
        // The five parts are passed by position, so each list must have exactly five entries, with
        // {} for a missing one; deliveryAddress() indexes them without checking the size.
        QTest::addColumn<QStringList>("parts");  // line1, line2, town, postcode, country
        QTest::addColumn<QString>("text");
        QTest::newRow("full") << QStringList{u" 1 rue A "_qs, u"Bat B"_qs, u"Lyon"_qs, u"69001"_qs,
                                             u"France"_qs}
                              << u"1 rue A\nBat B\nLyon (69001)\nFrance"_qs;
        // Missing street lines leave no empty lines behind, but the break after the town line
        // stays even when no country follows.
        QTest::newRow("town and postcode only")
            << QStringList{{}, {}, u"Lyon"_qs, u"  69001 "_qs, {}} << u"Lyon (69001)\n"_qs;
        // A town of blanks counts as no town, and the postcode goes with it: it is never shown
        // without a town.
        QTest::newRow("postcode without town")
            << QStringList{u"1 rue A"_qs, {}, u"  "_qs, u"69001"_qs, u"France"_qs}
            << u"1 rue A\nFrance"_qs;
        // The reverse case: the town keeps its line, and the brackets stay although there is no
        // postcode to put in them.
        QTest::newRow("town without postcode")
            << QStringList{{}, {}, u"Lyon"_qs, {}, {}} << u"Lyon ()\n"_qs;
        QTest::newRow("nothing") << QStringList{{}, {}, {}, {}, {}} << u""_qs;
    }

    void deliveryAddress() {
        QFETCH(QStringList, parts);
        QFETCH(QString, text);
        Expedition shipment;
        QSignalSpy changed(&shipment, &Expedition::adressDAChanged);
        shipment.setAdress1DA(parts[0]);
        shipment.setAdress2DA(parts[1]);
        shipment.setLocaliteDA(parts[2]);
        shipment.setCodePostalDA(parts[3]);
        shipment.setPaysDA(parts[4]);
        QCOMPARE(shipment.adressDA(), text);
        // QCOMPARE finds a null and an empty QString equal, so the "nothing" row would also pass
        // with a null text. This check tells them apart.
        QVERIFY(!shipment.adressDA().isNull());
        // The second reading goes by name through the meta-object, as a QML binding does, and must
        // agree with the C++ getter.
        QCOMPARE(shipment.property("adressDA").toString(), text);
    }

    void shipmentTexts() {
        Expedition shipment;
        QCOMPARE(shipment.localite(), u""_qs);
        QVERIFY(!shipment.localite().isNull());
        QCOMPARE(shipment.pays(), u""_qs);
        shipment.setPays(u"FR"_qs);
        QCOMPARE(shipment.pays(), u"FR"_qs);
        // Setting a missing value stores an empty text: unlike most string fields of a shipment,
        // this one never reads as null.
        shipment.setLocalite(QString());
        QVERIFY(!shipment.localite().isNull());
        shipment.setRecepisse(u"R1"_qs);
        QCOMPARE(shipment.label(), u"<b>Récépissé n°R1</b><br>Destinataire"_qs);
    }

    void relayPoint_data() {
        QTest::addColumn<QString>("codopt");
        QTest::addColumn<bool>("relay");
        // These five codes, spelled exactly so, mean a relay point. The rows after the loop show
        // that lower case and a trailing blank are not forgiven.
        for (const char* code : {"A2A", "A2P", "A2S", "A2X", "AAX"}) {
            QTest::newRow(code) << QString::fromLatin1(code) << true;
        }
        QTest::newRow("lower case") << u"a2a"_qs << false;
        QTest::newRow("trailing blank") << u"A2A "_qs << false;
        QTest::newRow("other") << u"STD"_qs << false;
        QTest::newRow("missing") << QString() << false;
    }

    void relayPoint() {
        QFETCH(QString, codopt);
        QFETCH(bool, relay);
        Expedition shipment;
        shipment.setCodopt(codopt);
        QCOMPARE(shipment.isTopRelais(), relay);
    }

    // Two shipments are the same when both references agree; other fields, such as the differing
    // name set below, play no part. The references start as NaN, which equals nothing, so a new
    // shipment is not even the same as itself.
    void sameShipment() {
        Expedition a, b;
        QVERIFY(!a.compareTo(&b));  // no references: never the same
        QVERIFY(!a.compareTo(&a));
        a.setRefunienl(1);
        a.setRefuniexp(2);
        b.setRefunienl(1);
        b.setRefuniexp(2);
        b.setNomdes(u"other"_qs);
        QVERIFY(a.compareTo(&b));
        QVERIFY(!a.compareTo(nullptr));
        b.setRefuniexp(3);
        QVERIFY(!a.compareTo(&b));
    }

    // Equal by value, dates included: two decoded copies of one tracking state
    // are equal although their date objects are distinct.
    void shipmentEquality() {
        // Builds a fresh, separate record on each call, with its own date values, so that equality
        // between two of them can only come from comparing values.
        const auto make = [] {
            auto s = std::make_unique<Expedition>();
            s->setRefuniexp(2);
            s->setRefunienl(1);
            s->setSueTmssit(QDateTime(QDate(2024, 1, 2), QTime(3, 4), Qt::UTC));
            s->setClDateHorsSit(QDateTime(QDate(2024, 1, 2), QTime(5, 6), Qt::UTC));
            s->setSueCodsit(u"S"_qs);
            s->setClLastSit(u"L"_qs);
            return s;
        };
        auto a = make();
        auto b = make();
        b->setNomdes(u"not compared"_qs);
        QVERIFY(a->equals(b.get()));
        // 03:04 UTC becomes 04:04 at an offset of one hour. The clock reading differs but the
        // instant does not, and only the instant may count.
        b->setSueTmssit(b->sueTmssit().toOffsetFromUtc(3600));  // same instant
        QVERIFY(a->equals(b.get()));
        b->setClDateHorsSit(b->clDateHorsSit().addSecs(1));
        QVERIFY(!a->equals(b.get()));
        // Starts again from an equal copy. The one-second change above already makes the two
        // differ and would hide the effect of the next setter.
        b = make();
        b->setClDateSit(QDateTime::currentDateTimeUtc());
        QVERIFY(!a->equals(b.get()));
        QVERIFY(!a->equals(nullptr));
        Expedition unreferenced;
        // Object identity is no shortcut: without references a shipment is unequal even to itself,
        // as in sameShipment().
        QVERIFY(!unreferenced.equals(&unreferenced));
    }

    // The channel picks which state counts: E looks only at the e-mail state, which must be "S",
    // and S only at the text-message state, which must be "OK". Blanks around the channel are
    // ignored, while the states are case-sensitive. A good state on the other channel does not
    // help, and an unknown or missing channel is never sent.
    void noticeSent_data() {
        QTest::addColumn<QString>("typeEnvoi");
        QTest::addColumn<QString>("emailStatut");
        QTest::addColumn<QString>("smsStatut");
        QTest::addColumn<bool>("sent");
        QTest::newRow("e-mail sent") << u"E"_qs << u"S"_qs << u""_qs << true;
        QTest::newRow("e-mail, lower-case state") << u"E"_qs << u"s"_qs << u""_qs << false;
        QTest::newRow("sms with blanks, OK") << u" S "_qs << u""_qs << u"OK"_qs << true;
        QTest::newRow("sms, lower-case ok") << u"S"_qs << u""_qs << u"ok"_qs << false;
        QTest::newRow("sms channel, e-mail state S") << u"S"_qs << u"S"_qs << u""_qs << false;
        QTest::newRow("sms channel, both states") << u"S"_qs << u"S"_qs << u"OK"_qs << true;
        QTest::newRow("other channel") << u"X"_qs << u"S"_qs << u"OK"_qs << false;
        QTest::newRow("no channel") << QString() << u"S"_qs << u"OK"_qs << false;
    }

    void noticeSent() {
        QFETCH(QString, typeEnvoi);
        QFETCH(QString, emailStatut);
        QFETCH(QString, smsStatut);
        QFETCH(bool, sent);
        InformationDestinataire notice;
        QSignalSpy changed(&notice, &InformationDestinataire::isSentChanged);
        notice.setTypeEnvoi(typeEnvoi);
        notice.setEmailStatut(emailStatut);
        notice.setSmsStatut(smsStatut);
        QCOMPARE(notice.isSent(), sent);
        // A new notice is not sent, so a signal is required only in the rows where the answer
        // turns true. In the others the value may never have moved.
        if (sent) QVERIFY(changed.count() > 0);
    }

    // A recipient notice is identified by envId alone, so a differing receipt number changes
    // nothing. A professional notice needs both envId and recepisse to agree, and a missing
    // receipt number differs from an empty one.
    void sameNotice() {
        InformationDestinataire a, b;
        a.setEnvId(7);
        b.setEnvId(7);
        b.setRecepisse(u"other"_qs);
        QVERIFY(a.compareTo(&b));
        QVERIFY(!a.compareTo(nullptr));
        b.setEnvId(8);
        QVERIFY(!a.compareTo(&b));

        InformationPro p, q;
        QVERIFY(p.compareTo(&q));  // both keys missing on both sides
        p.setEnvId(u"1"_qs);
        QVERIFY(!p.compareTo(&q));
        q.setEnvId(u"1"_qs);
        q.setRecepisse(u""_qs);
        QVERIFY(!p.compareTo(&q));  // missing is not empty
        QVERIFY(!p.isResolved());
        // Only the exact category C5 means resolved; the same code with a trailing blank does not.
        p.setCategorie(u"C5"_qs);
        QVERIFY(p.isResolved());
        p.setCategorie(u"C5 "_qs);
        QVERIFY(!p.isResolved());
    }

    void pagedResultCopies() {
        PagedResultDTO page;
        QSignalSpy results(&page, &PagedResultDTO::resultsChanged);
        auto shipment = makeRecord<Expedition>();
        page.setResults(QVariantList{item(shipment)});
        QCOMPARE(results.count(), 1);
        page.setPage(2);
        page.setResultCount(41);
        page.setNbPageTotal(3);

        std::unique_ptr<AbstractPagedResultDTOBase> copy = page.clone();
        // clone() returns a pointer to the base class, so the meta-object is what proves that the
        // copy has the page's own class and was not cut down to the base.
        QCOMPARE(copy->metaObject(), &PagedResultDTO::staticMetaObject);
        QCOMPARE(copy->results(), page.results());
        QCOMPARE(copy->page(), 2);
        QCOMPARE(copy->resultCount(), 41);
        QCOMPARE(copy->nbPageTotal(), 3);
        // The copy shares the list, records included.
        const QWeakPointer<Expedition> weak = shipment;
        // The test's pointer goes first, then the original page's list. If the record is still
        // alive after both, the copy is what holds it.
        shipment.reset();
        page.setResults(QVariant());
        QVERIFY(!weak.isNull());
        QCOMPARE(field::objectOf(copy->results().toList().at(0)), weak.toStrongRef().data());

        AbstractPagedResultDTO base;
        QCOMPARE(base.clone()->metaObject(), &AbstractPagedResultDTO::staticMetaObject);

        PagedResultDTO target;
        QSignalSpy pageSpy(&target, &PagedResultDTO::pageChanged);
        QSignalSpy countSpy(&target, &PagedResultDTO::resultCountChanged);
        target.setResultCount(41);
        // Forgets the signal caused by the line before, so the spy counts only what copyFrom()
        // does. The target already has 41 results, hence no signal for the count, while its page
        // goes from 0 to 2 and gives one.
        countSpy.clear();
        target.copyFrom(&page);
        QCOMPARE(pageSpy.count(), 1);
        QCOMPARE(countSpy.count(), 0);
        // Copying from null leaves the target as it was; it neither crashes nor resets the page to
        // 0.
        target.copyFrom(nullptr);
        QCOMPARE(target.page(), 2);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc include below it is
// required because the Q_OBJECT class is defined in a .cpp, not in a header.
QTEST_GUILESS_MAIN(tst_Records)
#include "tst_Records.moc"
