// The merge of a fresh answer with the list held, cut to a size.

#include "domain/model/RecordField.h"
#include "shell/nimbiutils/ArrayUtil.h"

#include <QDateTime>
#include <QtTest>

#include <memory>

using nimbi::shell::ArrayUtil;

namespace {

// Records as the lists hold them: shared.
struct Items {
    // Two calls with the same name give two distinct objects, which lets a test tell a match by
    // object from a match by looks.
    QVariant make(const char* name) {
        auto record = nimbi::domain::field::makeRecord<QObject>();
        record->setObjectName(QString::fromLatin1(name));
        return nimbi::domain::field::item(record);
    }
};

// Turns a merged list into strings, so that a failed comparison prints names. Two records with the
// same name look alike here, so only their number and place in the list show which ones were kept.
QStringList names(const QVariantList& list) {
    QStringList out;
    for (const QVariant& item : list) {
        if (QObject* object = nimbi::domain::field::objectOf(item)) {
            out << object->objectName();
        } else {
            out << item.toString();
        }
    }
    return out;
}

}  // namespace

class tst_ArrayUtil : public QObject {
    Q_OBJECT

private slots:
    void records() {
        Items items;
        const QVariant a = items.make("A"), b = items.make("B"), c = items.make("C");
        const QVariant b2 = items.make("B");  // equal-looking, another object
        const QVariantList first{a, b};
        const QVariantList second{b, c};
        QCOMPARE(names(ArrayUtil::mergeArrayCollections(first, second)),
                 (QStringList{"A", "B", "C"}));
        // The merge has three records and the limit cuts from the end, so C goes and the first
        // list survives whole.
        QCOMPARE(names(ArrayUtil::mergeArrayCollections(first, second, 2)),
                 (QStringList{"A", "B"}));
        // b2 is kept although its name is B too, since records match by object. The second c is
        // dropped because the first one is already in the result: repeats within the second list
        // count as well.
        QCOMPARE(names(ArrayUtil::mergeArrayCollections(first, QVariantList{b2, c, c})),
                 (QStringList{"A", "B", "B", "C"}));
        // Neither given list changes.
        QCOMPARE(first, (QVariantList{a, b}));
        QCOMPARE(second, (QVariantList{b, c}));

        const QVariant n1 = items.make("N1"), n2 = items.make("N2");
        const QVariant o1 = items.make("O1"), o2 = items.make("O2"), o3 = items.make("O3");
        QCOMPARE(names(ArrayUtil::mergeArrayCollections(QVariantList{n1, n2},
                                                        QVariantList{o1, o2, o3}, 4)),
                 (QStringList{"N1", "N2", "O1", "O2"}));
        // Repeats inside the first list stay; the limit cuts them too.
        QCOMPARE(names(ArrayUtil::mergeArrayCollections(QVariantList{a, a, b}, QVariantList{c}, 2)),
                 (QStringList{"A", "A"}));
    }

    void missingLists() {
        Items items;
        const QVariant c = items.make("C");
        QVERIFY(ArrayUtil::mergeArrayCollections(QVariant(), QVariant()).isEmpty());
        // With no first list the second is taken as it stands, so its repeat of c survives, unlike
        // in a real merge.
        QCOMPARE(names(ArrayUtil::mergeArrayCollections(QVariant(), QVariantList{c, c})),
                 (QStringList{"C", "C"}));
        // A limit of 0 means no limit, not an empty result; the negative one below behaves the
        // same way.
        QCOMPARE(names(ArrayUtil::mergeArrayCollections(QVariantList{c, c}, QVariant(), 0)),
                 (QStringList{"C", "C"}));
        QCOMPARE(names(ArrayUtil::mergeArrayCollections(QVariant(), QVariantList{c, c}, 1)),
                 (QStringList{"C"}));
        QCOMPARE(names(ArrayUtil::mergeArrayCollections(QVariantList{c}, QVariantList{}, -5)),
                 (QStringList{"C"}));
    }

    void plainValues() {
        const QDateTime day(QDate(2024, 1, 2), QTime(3, 4), Qt::UTC);
        // Of the eight values offered, three are added. 1.0 matches 1 and the local-time day
        // matches the same instant in UTC, but the number 2 does not match the text "2".
        const QVariantList merged = ArrayUtil::mergeArrayCollections(
            QVariantList{1, u"1"_qs, true, day},
            QVariantList{1.0, u"1"_qs, u"2"_qs, u"2"_qs, false, true, day.toLocalTime(), 2});
        QCOMPARE(merged, (QVariantList{1, u"1"_qs, true, day, u"2"_qs, false, 2}));
        // NaN equals nothing, so it is always appended.
        QCOMPARE(
            ArrayUtil::mergeArrayCollections(QVariantList{qQNaN()}, QVariantList{qQNaN()}).size(),
            2);
    }
};

QTEST_GUILESS_MAIN(tst_ArrayUtil)
#include "tst_ArrayUtil.moc"
