#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QVariant>

#include <functional>

namespace nimbi::ui {

// The rows a list screen shows: one row per record of a model's list, the record object
// itself under the role `record`, so that a delegate binds to the record's fields.
//
//   ListView { model: pm.listExpeEnCoursModel
//              delegate: Row { required property QtObject record; ... record.recepisse } }
//
// The model feeds it with every new list it installs (`setList`: a QVariantList of
// shared record pointers, or of plain QObject pointers; entries that hold no object get
// no row). A new list is applied as the difference from the rows shown, never as a
// reset: a record found again keeps its row (moved when the order changed, the fewest
// rows being moved), a record that left loses its row, a new one gets a row. A record
// is found again when it is the very same object, or else when its identity (given by
// the model: the shipment's references, the notice's id, ...) equals that of a row
// that left the list; the row then shows the new object and is reported changed. So a
// timed refresh keeps the delegates of the rows that stayed, the current item and the
// scroll position.
//
// The records belong to the list's shared pointers; the list model holds the last list
// it was given, so that every record lives as long as its row.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A record list comes from its presentation model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { RecordRole = Qt::UserRole + 1 };

    // The identity of a record across lists: records with equal keys are the same
    // record; a null key means the record is only ever the same as itself.
    using Identity = std::function<QByteArray(const QObject*)>;

    explicit RecordListModel(Identity identity = {}, QObject* parent = nullptr);
    ~RecordListModel() override;

    // Shows `list`, applied as the difference from the rows shown.
    void setList(const QVariant& list);
    // The list shown (its record entries).
    QVariantList list() const { return m_held; }

    int count() const { return int(m_rows.size()); }
    // The record of `row`, or null out of range.
    QObject* recordAt(int row) const;
    // The record of `row` for a script; it stays owned by its list.
    Q_INVOKABLE QObject* get(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = RecordRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The record object an entry of a list holds, or null.
    static QObject* objectOf(const QVariant& entry);

    // `list` as a script may hold it: the same records, as plain object pointers
    // that own nothing (an absent list stays absent). A script value holding a
    // share of a record would keep it alive until the script engine's collector
    // frees that value; the record would then be deleted inside the collection,
    // and whatever watches it (a row's bindings, its handlers) would run script
    // there, which corrupts the script heap. Presentation models hand their
    // lists to QML through this.
    static QVariant unshared(const QVariant& list);

signals:
    void countChanged();

private:
    // A new list as it is applied, and how its rows meet the rows shown.
    struct Incoming;
    struct Matching;

    // Applies `list` as the difference from the rows shown, in the steps below.
    void apply(const QVariant& list);
    // The records of `list` (entries without one get no row), with their identities.
    Incoming takeIn(const QVariant& list) const;
    // Pairs the new rows with the rows shown: by the very object, then by identity.
    Matching matchRows(const Incoming& incoming) const;
    // 1. The rows that left are removed.
    void removeLeftRows(const Matching& matching);
    // 2. The rows that stayed are moved into the new order, the fewest moves made.
    void moveStayingRows(const Matching& matching);
    // 3. The new rows are inserted.
    void insertNewRows(const Matching& matching, const Incoming& incoming);
    // 4. The rows found again by identity are given their new object.
    void showFoundAgain(const Incoming& incoming);

    Identity m_identity;
    QList<QObject*> m_rows;
    QList<QByteArray> m_keys;  // the identity of each row, as it was when the row was set
    QVariantList m_held;       // keeps the rows' records alive
    bool m_applying = false;
    bool m_hasPending = false;
    QVariant m_pending;
};

}  // namespace nimbi::ui
