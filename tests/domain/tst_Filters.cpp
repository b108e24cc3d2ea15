// The request filters: the consultation-kind accessor, the base copies, the
// two "all" entries of the search form and the shipment reference as text.

#include "domain/model/filters/AllComptes.h"
#include "domain/model/filters/AllTypePrestationCommerciale.h"
#include "domain/model/filters/ExpeditionFilter.h"
#include "domain/model/filters/InformationFilter.h"
#include "domain/model/filters/SuiviExpeditionFilter.h"

#include <QSignalSpy>
#include <QtTest>

#include <limits>

using namespace nimbi::domain;

// No slot leaves state behind for another: filters, spies and records are locals, so the tests can
// run singly or in any order. The one pairing is by name, where the _data slot feeds its rows to
// shipmentReference.
class tst_Filters : public QObject {
    Q_OBJECT

private slots:
    void consultationKind() {
        ExpeditionFilter filter;
        QVERIFY(filter.typeConsultation().isNull());
        QVERIFY(!filter.typeConsultationObject());
        // The spy counts only from here on, so the expected totals below are 1 after DA, 2 after
        // EC and 3 after ALAN.
        QSignalSpy changed(&filter, &ExpeditionFilter::typeConsultationChanged);
        filter.setTypeConsultation(TypeConsultation::TYPE_DA);
        QCOMPARE(filter.typeConsultation(), u"DA"_qs);
        QCOMPARE(filter.property("typeConsultation").toString(), u"DA"_qs);
        const QSharedPointer<TypeConsultation> first = filter.typeConsultationObject();
        QVERIFY(first);
        QCOMPARE(first->value(), u"DA"_qs);
        QVERIFY(first->label().isNull());
        // Setting the same code again builds a new record but emits nothing, since the text did
        // not change. The test still holds the old record through first, so its address cannot be
        // reused and the pointer comparison means something.
        filter.setTypeConsultation(TypeConsultation::TYPE_DA);
        QVERIFY(filter.typeConsultationObject() != first);
        QCOMPARE(changed.count(), 1);

        // A kind chosen in the search form travels as its code.
        auto chosen = field::makeRecord<TypeConsultation>();
        chosen->setValue(u"EC"_qs);
        chosen->setLabel(u"In progress"_qs);
        filter.setTypeConsultationObject(chosen);
        QCOMPARE(filter.typeConsultation(), u"EC"_qs);
        QCOMPARE(changed.count(), 2);
        // The filter keeps the very record it was given and follows it: an edit made directly on
        // the record, EC to ALAN, is announced by the filter.
        chosen->setValue(u"ALAN"_qs);
        QCOMPARE(changed.count(), 3);
        filter.setTypeConsultationObject(nullptr);
        QVERIFY(filter.typeConsultation().isNull());
    }

    void baseCopies() {
        ExpeditionFilter filter;
        const QVariantList sort = {u"date"_qs};
        filter.setSortBy(sort);
        filter.setUseLike(true);
        filter.setNb(20);
        filter.setPage(2);
        filter.setSortAsc(true);
        filter.setLogin(u"user"_qs);

        // The copy is a plain AbstractFilter, not an ExpeditionFilter. Comparing the meta-object
        // checks the exact class, so whatever the subclass adds is not carried over.
        std::unique_ptr<AbstractFilter> copy = filter.clone();
        QCOMPARE(copy->metaObject(), &AbstractFilter::staticMetaObject);
        QCOMPARE(copy->sortBy(), QVariant(sort));
        QVERIFY(copy->useLike());
        QCOMPARE(copy->nb(), 20);
        QCOMPARE(copy->page(), 2);
        QVERIFY(copy->sortAsc());

        SuiviExpeditionFilter target;
        QSignalSpy nb(&target, &AbstractFilter::nbChanged);
        QSignalSpy page(&target, &AbstractFilter::pageChanged);
        // Setting 20 before the copy gives the single nb signal. The copy then brings the same 20
        // silently, while page moves to 2 and emits once. The two filters are of different
        // subclasses, so only the shared base members can pass between them.
        target.setNb(20);
        target.copyFrom(&filter);
        QCOMPARE(nb.count(), 1);  // the copy's 20 is no change
        QCOMPARE(page.count(), 1);
        QCOMPARE(target.sortBy(), QVariant(sort));
        // A null source leaves the target as it was, with page still 2.
        target.copyFrom(nullptr);
        QCOMPARE(target.page(), 2);
    }

    void allEntries() {
        AllComptes all;
        QCOMPARE(all.nom(), u"EXPE_SEARCH_ACCOUNT_ALL"_qs);
        // The three trailing line breaks belong to the expected label; a trimmed label would fail
        // here.
        QCOMPARE(all.label(), u"EXPE_SEARCH_ACCOUNT_ALL\n\n\n"_qs);
        QCOMPARE(all.property("label").toString(), all.label());
        // The entry carries no idField, yet getPK still returns a key with "all" in both parts.
        // Code that needs the key must therefore ask getPK.
        QVERIFY(!all.idField());
        const QSharedPointer<ComptePK> key = all.getPK();
        QVERIFY(key);
        QCOMPARE(key->compte(), u"all"_qs);
        QCOMPARE(key->codeSA(), u"all"_qs);

        AllTypePrestationCommerciale allTypes;
        QCOMPARE(allTypes.libelle(), u"EXPE_SEARCH_PRESTA_KIND_ALL"_qs);
        QCOMPARE(allTypes.label(), allTypes.libelle());
        QCOMPARE(allTypes.toString(), allTypes.libelle());
    }

    // The shipment reference goes out in plain digits, whatever its size.
    void shipmentReference_data() {
        QTest::addColumn<double>("refuniexp");
        QTest::addColumn<QString>("text");
        QTest::newRow("small") << 42.0 << u"42"_qs;
        QTest::newRow("beyond 32 bits") << 123456789012.0 << u"123456789012"_qs;
        QTest::newRow("beyond exponent form") << 1.2345678901234e15 << u"1234567890123400"_qs;
        // 1e21 is larger than a signed 64-bit integer can hold (about 9.2e18), so a conversion
        // through one could not produce these digits.
        QTest::newRow("1e21") << 1e21 << u"1000000000000000000000"_qs;
        // The fraction is cut, not rounded: 7.9 gives 7, not 8.
        QTest::newRow("fraction dropped") << 7.9 << u"7"_qs;
        QTest::newRow("zero") << 0.0 << QString();
        QTest::newRow("negative") << -3.0 << QString();
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QString();
    }

    void shipmentReference() {
        QFETCH(double, refuniexp);
        QFETCH(QString, text);
        SuiviExpeditionFilter filter;
        // The preset text shows that zero, negative and NaN references really clear the field
        // instead of leaving it untouched.
        filter.setRefuniexp(u"stale"_qs);
        filter.setShipmentRefuniexp(refuniexp);
        QCOMPARE(filter.refuniexp(), text);
        // QString compares null and empty as equal, so the line above cannot tell them apart; this
        // one requires a truly null text for the invalid rows.
        QCOMPARE(filter.refuniexp().isNull(), text.isNull());
    }

    // A filter shares the records of the lists it is given with the asking
    // list; they outlive the filter.
    void filterSharesHeldRecords() {
        auto account = field::makeRecord<Compte>();
        // A weak pointer watches the record without keeping it alive, so it shows when the last
        // owner lets go.
        const QWeakPointer<Compte> weak = account;
        auto filter = std::make_unique<ExpeditionFilter>();
        filter->setComptes(field::listOf(QList<QSharedPointer<Compte>>{account}));
        account.reset();
        QVERIFY(!weak.isNull());  // the filter holds it while it is used
        // With the test's own pointer already reset, the filter is the last owner, so destroying
        // it must free the record.
        filter.reset();
        QVERIFY(weak.isNull());

        InformationFilter info;
        info.setInfosTpsIds(QVariantList{1, 2});
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(info.infosTpsIds().toList(), (QVariantList{1, 2}));
    }
};

QTEST_GUILESS_MAIN(tst_Filters)
#include "tst_Filters.moc"
