// The rows of a record list: a new list is applied as the difference from the rows
// shown (removed, moved, inserted and changed rows, by identity), as a model tester and
// a real ListView see it.

#include "support/SceneHelpers.h"

#include "platform/ui/RecordListModel.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQmlContext>
#include <QSharedPointer>
#include <QSignalSpy>

using namespace nimbi;
using ui::RecordListModel;

namespace {

using Record = QSharedPointer<QObject>;

// The test's records: identified by their object name; an empty name means none.
QByteArray identityOf(const QObject* record) {
    // An empty identity tells the model that a record can be matched only as the same object.
    return record->objectName().isEmpty() ? QByteArray() : record->objectName().toUtf8();
}

// Records by token: "a" is one object throughout a test, "a'" a new object with the
// identity of "a", "-" an object without identity (a new one each time).
class Records {
public:
    Record get(const QString& token) {
        // Not stored in the map, so asking twice gives two different objects.
        if (token == QLatin1String("-")) return Record(new QObject);
        auto it = m_byToken.find(token);
        if (it != m_byToken.end()) return *it;
        Record record(new QObject);
        // Removes all the marks, so "a'" and "a''" are two objects that both carry the name "a".
        record->setObjectName(QString(token).remove(QLatin1Char('\'')));
        // Stored under the token with its marks, so a test can ask for the very same object again
        // later.
        m_byToken.insert(token, record);
        return record;
    }
    QVariantList list(const QStringList& tokens) {
        QVariantList out;
        for (const QString& token : tokens) out << QVariant::fromValue(get(token));
        return out;
    }

private:
    // Holds a share of each named record, so these objects outlive the rows that show them. A test
    // about lifetime must not take its records from here.
    QHash<QString, Record> m_byToken;
};

// What a view is told, in order.
void watch(RecordListModel& model, QStringList& log) {
    // Lines hold the row numbers as they are at the moment of each signal, so a later line counts
    // from the list the earlier ones left behind.
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model,
                     [&log](const QModelIndex&, int first, int last) {
                         log << QStringLiteral("remove %1-%2").arg(first).arg(last);
                     });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                     [&log](const QModelIndex&, int first, int last) {
                         log << QStringLiteral("insert %1-%2").arg(first).arg(last);
                     });
    // The target is the row before which the moved rows go, counted before the move. In a list of
    // four, moving the first row to the end therefore reads "move 0-0 to 4".
    QObject::connect(&model, &QAbstractItemModel::rowsMoved, &model,
                     [&log](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                         log << QStringLiteral("move %1-%2 to %3").arg(first).arg(last).arg(to);
                     });
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                     [&log](const QModelIndex& from, const QModelIndex& to) {
                         log << QStringLiteral("change %1-%2").arg(from.row()).arg(to.row());
                     });
    QObject::connect(&model, &QAbstractItemModel::modelReset, &model,
                     [&log] { log << QStringLiteral("reset"); });
}

QList<QObject*> rowsOf(const RecordListModel& model) {
    QList<QObject*> rows;
    // The role is left to the model's own default, which gives the record. Through a
    // QAbstractItemModel reference the default would be Qt::DisplayRole, and that role holds
    // nothing in this model.
    for (int i = 0; i < model.rowCount(); ++i) rows << model.data(model.index(i)).value<QObject*>();
    return rows;
}

}  // namespace

class TstRecordListModel : public QObject {
    Q_OBJECT

private slots:
    // Columns are the list shown, the list given next and the signals expected, in order. The
    // order is removals from the end, then moves, then insertions from the front, then changes.
    void difference_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("told");
        // Skipping empty parts makes L("") an empty list instead of a list with one empty token.
        const auto L = [](const char* text) {
            return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        };
        const auto S = [](std::initializer_list<const char*> lines) {
            QStringList out;
            for (const char* line : lines) out << QString::fromLatin1(line);
            return out;
        };
        QTest::newRow("the same list again") << L("a b c") << L("a b c") << S({});
        QTest::newRow("first list") << L("") << L("a b c") << S({"insert 0-2"});
        QTest::newRow("emptied") << L("a b c") << L("") << S({"remove 0-2"});
        // x goes in at 0 and gives x a b, so y and z follow at 3 and 4. Neighbouring rows are
        // inserted together.
        QTest::newRow("appended and prepended")
            << L("a b") << L("x a b y z") << S({"insert 0-0", "insert 3-4"});
        // e goes first, from row 4, then b and c from 1-2. Working from the end leaves the earlier
        // row numbers valid.
        QTest::newRow("removed runs, last first")
            << L("a b c d e") << L("a d") << S({"remove 4-4", "remove 1-2"});
        QTest::newRow("last to the front is one move")
            << L("a b c d") << L("d a b c") << S({"move 3-3 to 0"});
        // Only a moves; bringing b, c and d forward one by one would take three moves for the same
        // result.
        QTest::newRow("first to the end is one move")
            << L("a b c d") << L("b c d a") << S({"move 0-0 to 4"});
        // a b c d becomes d a b c, then d c a b, then d c b a; the last row is moved each time.
        QTest::newRow("reversed: three moves")
            << L("a b c d") << L("d c b a")
            << S({"move 3-3 to 0", "move 3-3 to 1", "move 3-3 to 2"});
        // The row stays and only its data changes, so a view can keep its delegate.
        QTest::newRow("a new object of the same identity changes its row")
            << L("a b c") << L("a b' c") << S({"change 1-1"});
        // Removing e and b leaves a c d, the move gives c a d, and inserting x and y gives x c a y
        // d. Last, row 1 changes from c to c'.
        QTest::newRow("a refresh: removed, moved, inserted and changed")
            << L("a b c d e") << L("x c' a y d")
            << S({"remove 4-4", "remove 1-1", "move 1-1 to 0", "insert 0-0", "insert 3-3",
                  "change 1-1"});
        // The middle objects of the two lists differ and nothing links them, so the old row goes
        // and a new one comes.
        QTest::newRow("without identity a new object is a new row")
            << L("a - c") << L("a - c") << S({"remove 1-1", "insert 1-1"});
        // The first of the two takes over the row of a; the second finds no row left to match and
        // is inserted.
        QTest::newRow("one identity twice: matched in order")
            << L("a b") << L("a' a'' b") << S({"insert 1-1", "change 0-0"});
        // Row 1 already holds the object a itself, so row 0 with a' is removed. Matching by
        // identity first would have kept row 0 and reported a change.
        QTest::newRow("the object found again wins over its identity")
            << L("a' a") << L("a") << S({"remove 0-0"});
    }
    void difference() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QStringList, told);
        Records records;
        RecordListModel model(identityOf);
        // Attached before the first list, so it checks the model's signals and indexes during both
        // calls of setList().
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setList(records.list(before));
        QStringList log;
        // Connected after the first list, so the log holds only the difference.
        watch(model, log);
        QSignalSpy counted(&model, &RecordListModel::countChanged);

        // Kept in a variable because "-" gives a new object each time; asking for the list again
        // below would compare with other objects.
        const QVariantList list = records.list(after);
        model.setList(list);

        QCOMPARE(log, told);
        QList<QObject*> expected;
        for (const QVariant& entry : list) expected << RecordListModel::objectOf(entry);
        QCOMPARE(rowsOf(model), expected);
        // At most one signal per list, however many rows come and go, and none when the number
        // ends up the same, as with one row removed and one inserted.
        QCOMPARE(counted.count(), before.size() == after.size() ? 0 : 1);
    }

    // Entries that hold no record get no row; the rows' records live as long as the rows
    // do, whoever else lets them go.
    void holdsItsRecords() {
        RecordListModel model(identityOf);
        // Turns null when the object is deleted, which shows whether the model still holds it.
        QPointer<QObject> kept;
        {
            Record record(new QObject);
            kept = record.data();
            // One record, a text, an invalid value and an empty pointer: only the first gets a
            // row. When the block ends, the model has the last share of the record.
            model.setList(QVariantList{QVariant::fromValue(record), QStringLiteral("text"),
                                       QVariant(), QVariant::fromValue(Record())});
        }
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(kept);
        QCOMPARE(model.get(0), kept.data());
        QCOMPARE(model.data(model.index(0), Qt::DisplayRole), QVariant());
        // Delegates get the record under this name; the required property in the ListView test
        // below relies on it.
        QCOMPARE(model.roleNames().value(RecordListModel::RecordRole), QByteArray("record"));
        // A value that is no list empties the model.
        model.setList(QVariant());
        QCOMPARE(model.rowCount(), 0);
        // The object goes together with its row, without waiting for the event loop.
        QVERIFY(!kept);
    }

    // A list given by a slot while a list is being applied follows it.
    void listGivenWhileApplying() {
        Records records;
        RecordListModel model(identityOf);
        bool once = false;
        connect(&model, &QAbstractItemModel::rowsInserted, &model, [&] {
            // Acts on the first insertion only, so the slot cannot keep handing over new lists.
            if (std::exchange(once, true)) return;
            model.setList(records.list({QStringLiteral("b")}));
            // The inner setList() returned without touching the rows; its list waits until the
            // outer one is done.
            QCOMPARE(model.rowCount(), 2);  // the first list is still being applied
        });
        model.setList(records.list({QStringLiteral("a"), QStringLiteral("b")}));
        // The waiting list is applied before the outer setList() returns, with no event loop in
        // between, so only b is left.
        QCOMPARE(rowsOf(model), QList<QObject*>{records.get(QStringLiteral("b")).data()});
    }

    // A ListView sees exactly the changes: the delegates of the rows that stayed are kept
    // (the changed row's delegate shows the new object), the current item and the rows
    // on screen stay where they were, and only the row inserted on screen gets a new
    // delegate.
    void listViewKeepsItsRows() {
        // The view is 400 high and the rows are 40 each, so ten of the forty rows are on screen.
        test::Scene scene(QSize(200, 400));
        Records records;
        QStringList tokens;
        for (int i = 0; i < 40; ++i) tokens << QStringLiteral("r%1").arg(i);
        RecordListModel model(identityOf);
        model.setList(records.list(tokens));
        // Set before the scene is loaded, because the QML binds to "rows" as it is created.
        scene.view.engine()->rootContext()->setContextProperty(QStringLiteral("rows"), &model);
        // The delegates count themselves as they are created. With cacheBuffer at 0 the list
        // prepares no rows far outside the screen, which would blur that count.
        QQuickItem* root = scene.load(R"(
import QtQuick
Item {
    ListView {
        id: list; objectName: "list"; anchors.fill: parent
        cacheBuffer: 0
        property int created: 0
        model: rows
        delegate: Rectangle {
            required property QtObject record
            property string key: record.objectName
            width: 200; height: 40
            Component.onCompleted: list.created++
        }
    }
})");
        QVERIFY(root);
        auto* list = scene.find<QQuickItem>("list");
        QVERIFY(list);
        list->setProperty("currentIndex", 12);
        // Set after the current index, since changing that can make the list scroll.
        list->setProperty("contentY", 400.0);  // r10 at the top, r10 to r19 on screen
        QTRY_COMPARE(list->property("contentY").toDouble(), 400.0);

        // itemAt() expects a position in the content, so the scroll offset is added to y, which
        // counts from the top of the screen.
        const auto itemAt = [&](int y) {
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem*, item),
                                      Q_ARG(qreal, 10),
                                      Q_ARG(qreal, list->property("contentY").toDouble() + y));
            return item;
        };
        const auto onScreen = [&] {
            QStringList keys;
            // From 20 in steps of 40 hits the middle of each of the ten rows, away from their
            // edges. A gap shows as "?".
            for (int y = 20; y < 400; y += 40) {
                QQuickItem* item = itemAt(y);
                keys << (item ? item->property("key").toString() : QStringLiteral("?"));
            }
            return keys;
        };
        // Remembers the delegate objects themselves, since the same text could also come from a
        // newly made one.
        QHash<QString, QQuickItem*> before;
        for (int y = 20; y < 400; y += 40) {
            QQuickItem* item = itemAt(y);
            QVERIFY(item);
            before.insert(item->property("key").toString(), item);
        }
        const auto* current = list->property("currentItem").value<QQuickItem*>();
        QCOMPARE(current->property("key").toString(), QStringLiteral("r12"));
        const int createdBefore = list->property("created").toInt();

        // Off screen: r2 goes, "n0" comes first, r30 moves up to where r5 was. On
        // screen: r11 comes again as a new object, r15 goes, "n1" comes after r13.
        QStringList next;
        for (const QString& token : tokens) {
            // r30 is left out at its old place and added before r5, so it appears once.
            if (token == QLatin1String("r2") || token == QLatin1String("r15") ||
                token == QLatin1String("r30"))
                continue;
            if (token == QLatin1String("r5")) next << QStringLiteral("r30");
            next << (token == QLatin1String("r11") ? QStringLiteral("r11'") : token);
            if (token == QLatin1String("r13")) next << QStringLiteral("n1");
        }
        next.prepend(QStringLiteral("n0"));
        QStringList log;
        watch(model, log);
        model.setList(records.list(next));
        QVERIFY(!log.contains(QStringLiteral("reset")));
        // With r15 and r2 gone, r30 stands at 28 and r5 at 4, hence the move. n0 then pushes all
        // rows down by one, which puts n1 at 15 and the changed r11 at 12.
        QCOMPARE(log, (QStringList{"remove 15-15", "remove 2-2", "move 28-28 to 4", "insert 0-0",
                                   "insert 15-15", "change 12-12"}));

        // Waits, because the list may lay out its items later. r15 went and n1 came, so the screen
        // still starts at r10 and ends at r19.
        QTRY_COMPARE(onScreen(), (QStringList{"r10", "r11", "r12", "r13", "n1", "r14", "r16", "r17",
                                              "r18", "r19"}));
        // Compares delegate objects: the row's place on screen gives its y, for example r14 at
        // index 5 and y 220.
        for (const char* key : {"r10", "r11", "r12", "r13", "r14", "r16"})
            QCOMPARE(before.value(QString::fromLatin1(key)),
                     itemAt(40 * int(onScreen().indexOf(QString::fromLatin1(key))) + 20));
        // The single new delegate is that of n1; r11 was changed in place.
        QCOMPARE(list->property("created").toInt() - createdBefore, 1);
        QCOMPARE(list->property("currentItem").value<QQuickItem*>(), current);
        // The index follows the row, not the number: r12 was at 12 and is now at 13, one up for
        // n0, one up for r30 and one down for r2.
        QCOMPARE(list->property("currentIndex").toInt(), int(next.indexOf(QStringLiteral("r12"))));
        // The key reads "r11" for both objects, so the record itself has to be compared to see
        // that the delegate got the new one.
        QCOMPARE(before.value(QStringLiteral("r11"))->property("record").value<QObject*>(),
                 records.get(QStringLiteral("r11'")).data());
    }
};

QTEST_MAIN(TstRecordListModel)
#include "tst_RecordListModel.moc"
