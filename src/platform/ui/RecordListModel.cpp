#include "platform/ui/RecordListModel.h"

#include <QHash>
#include <QQmlEngine>
#include <QSharedPointer>

#include <algorithm>
#include <utility>
#include <vector>

namespace nimbi::ui {

namespace {

using Index = qsizetype;

// The entries of a list value: a QVariantList, or any other sequence QVariant converts.
QVariantList entriesOf(const QVariant& list) {
    if (!list.isValid() || list.isNull()) return {};
    if (list.metaType() == QMetaType::fromType<QVariantList>())
        return *static_cast<const QVariantList*>(list.constData());
    if (list.canConvert<QVariantList>() && list.metaType() != QMetaType::fromType<QString>() &&
        list.metaType() != QMetaType::fromType<QByteArray>())
        return list.value<QVariantList>();
    return {};
}

// For each position of `sequence` (distinct values), whether it belongs to one longest
// increasing run: those elements keep their relative order, the others are moved.
std::vector<char> longestIncreasingRun(const std::vector<Index>& sequence) {
    const Index n = Index(sequence.size());
    std::vector<Index> tails;  // tails[l]: position ending the best run of length l + 1
    std::vector<Index> previous(size_t(n), -1);
    tails.reserve(size_t(n));
    for (Index i = 0; i < n; ++i) {
        const auto at = std::lower_bound(
            tails.begin(), tails.end(), sequence[size_t(i)],
            [&](Index position, Index value) { return sequence[size_t(position)] < value; });
        if (at != tails.begin()) previous[size_t(i)] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<char> kept(size_t(n), 0);
    for (Index i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[size_t(i)])
        kept[size_t(i)] = 1;
    return kept;
}

// The old rows waiting to be matched, by key, each key's rows in list order.
template <class Key>
class Waiting {
public:
    explicit Waiting(Index size) : m_next(size_t(size), -1) {}
    // Added from the last row to the first, so that each key's rows come out in order.
    void addInReverse(const Key& key, Index row) {
        auto it = m_first.find(key);
        if (it == m_first.end()) {
            m_first.insert(key, row);
        } else {
            m_next[size_t(row)] = *it;
            *it = row;
        }
    }
    // The first waiting row of `key` that `taken` does not exclude, or -1.
    Index take(const Key& key, std::vector<char>& taken) {
        auto it = m_first.find(key);
        if (it == m_first.end()) return -1;
        Index row = *it;
        while (row >= 0 && taken[size_t(row)]) row = m_next[size_t(row)];
        if (row < 0) {
            m_first.erase(it);
            return -1;
        }
        taken[size_t(row)] = 1;
        *it = m_next[size_t(row)];
        return row;
    }

private:
    QHash<Key, Index> m_first;
    std::vector<Index> m_next;
};

}  // namespace

RecordListModel::RecordListModel(Identity identity, QObject* parent)
    : QAbstractListModel(parent), m_identity(std::move(identity)) {}

RecordListModel::~RecordListModel() = default;

QObject* RecordListModel::objectOf(const QVariant& entry) {
    const QMetaType type = entry.metaType();
    if (type == QMetaType::fromType<QSharedPointer<QObject>>())
        return static_cast<const QSharedPointer<QObject>*>(entry.constData())->data();
    if (type.flags() & QMetaType::PointerToQObject)
        return *static_cast<QObject* const*>(entry.constData());
    if ((type.flags() & QMetaType::SharedPointerToQObject) && entry.canConvert<QObject*>())
        return entry.value<QObject*>();
    return nullptr;
}

QVariant RecordListModel::unshared(const QVariant& list) {
    if (!list.isValid()) return list;
    const QVariantList entries = entriesOf(list);
    QVariantList out;
    out.reserve(entries.size());
    for (const QVariant& entry : entries) {
        QObject* record = objectOf(entry);
        if (!record) {
            out.append(entry);
            continue;
        }
        // Owned by its list: never the engine's to delete.
        QQmlEngine::setObjectOwnership(record, QQmlEngine::CppOwnership);
        out.append(QVariant::fromValue(record));
    }
    return out;
}

QObject* RecordListModel::recordAt(int row) const {
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : nullptr;
}

QObject* RecordListModel::get(int row) const {
    return recordAt(row);
}

int RecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    if (role != RecordRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return QVariant::fromValue(m_rows.at(index.row()));
}

QHash<int, QByteArray> RecordListModel::roleNames() const {
    return {{RecordRole, QByteArrayLiteral("record")}};
}

void RecordListModel::setList(const QVariant& list) {
    // A list given while one is being applied (by a slot of the view) follows it.
    if (m_applying) {
        m_pending = list;
        m_hasPending = true;
        return;
    }
    m_applying = true;
    apply(list);
    while (m_hasPending) {
        m_hasPending = false;
        apply(std::exchange(m_pending, QVariant()));
    }
    m_applying = false;
}

// A new list as it is applied: the entries that hold a record, their records and the
// records' identities, in list order.
struct RecordListModel::Incoming {
    QVariantList held;
    QList<QObject*> records;
    QList<QByteArray> keys;
};

// How the new rows meet the rows shown: for each new row the old row it takes, or -1;
// for each old row whether a new row took it.
struct RecordListModel::Matching {
    std::vector<Index> match;
    std::vector<char> taken;
};

void RecordListModel::apply(const QVariant& list) {
    Incoming incoming = takeIn(list);
    const Index oldCount = m_rows.size();
    const Index newCount = incoming.records.size();
    const Matching matching = matchRows(incoming);
    removeLeftRows(matching);
    moveStayingRows(matching);
    insertNewRows(matching, incoming);
    showFoundAgain(incoming);

    m_keys = std::move(incoming.keys);
    // The records of the former list are let go only now that no row shows them.
    [[maybe_unused]] const QVariantList former = std::exchange(m_held, std::move(incoming.held));
    if (oldCount != newCount) emit countChanged();
}

RecordListModel::Incoming RecordListModel::takeIn(const QVariant& list) const {
    Incoming incoming;
    const QVariantList entries = entriesOf(list);
    incoming.held.reserve(entries.size());
    incoming.records.reserve(entries.size());
    incoming.keys.reserve(entries.size());
    for (const QVariant& entry : entries) {
        QObject* record = objectOf(entry);
        if (!record) continue;
        // The list owns its records: a parentless object handed to QML (a
        // row's role, get()) would otherwise become the engine's to delete.
        QQmlEngine::setObjectOwnership(record, QQmlEngine::CppOwnership);
        incoming.held.append(entry);
        incoming.records.append(record);
        incoming.keys.append(m_identity ? m_identity(record) : QByteArray());
    }
    return incoming;
}

RecordListModel::Matching RecordListModel::matchRows(const Incoming& incoming) const {
    // Each new row takes the first waiting old row holding the same object, then, among
    // the rows left, the first with the same identity.
    const Index oldCount = m_rows.size();
    const Index newCount = incoming.records.size();
    Matching matching{std::vector<Index>(size_t(newCount), -1),
                      std::vector<char>(size_t(oldCount), 0)};
    std::vector<Index>& match = matching.match;
    std::vector<char>& taken = matching.taken;
    {
        Waiting<QObject*> byObject(oldCount);
        for (Index i = oldCount - 1; i >= 0; --i) byObject.addInReverse(m_rows.at(i), i);
        for (Index j = 0; j < newCount; ++j)
            match[size_t(j)] = byObject.take(incoming.records.at(j), taken);
    }
    if (m_identity) {
        Waiting<QByteArray> byKey(oldCount);
        bool any = false;
        for (Index i = oldCount - 1; i >= 0; --i) {
            if (taken[size_t(i)] || m_keys.at(i).isNull()) continue;
            byKey.addInReverse(m_keys.at(i), i);
            any = true;
        }
        for (Index j = 0; any && j < newCount; ++j) {
            if (match[size_t(j)] < 0 && !incoming.keys.at(j).isNull())
                match[size_t(j)] = byKey.take(incoming.keys.at(j), taken);
        }
    }
    return matching;
}

void RecordListModel::removeLeftRows(const Matching& matching) {
    // From the last run of rows that left to the first.
    const std::vector<char>& taken = matching.taken;
    for (Index last = m_rows.size() - 1; last >= 0;) {
        if (taken[size_t(last)]) {
            --last;
            continue;
        }
        Index first = last;
        while (first > 0 && !taken[size_t(first - 1)]) --first;
        beginRemoveRows(QModelIndex(), int(first), int(last));
        m_rows.remove(first, last - first + 1);
        m_keys.remove(first, last - first + 1);
        endRemoveRows();
        last = first - 1;
    }
}

void RecordListModel::moveStayingRows(const Matching& matching) {
    // The rows of one longest run of old positions in new order keep their place; each
    // other one goes right after the row that precedes it in the new order, which leaves
    // every row in place at the end.
    std::vector<Index> order;  // old positions of the staying rows, in new order
    order.reserve(matching.match.size());
    for (const Index old : matching.match) {
        if (old >= 0) order.push_back(old);
    }
    const std::vector<char> kept = longestIncreasingRun(order);
    std::vector<Index> current;  // old positions of the rows, as they stand now
    current.reserve(order.size());
    for (Index i = 0; i < Index(matching.taken.size()); ++i) {
        if (matching.taken[size_t(i)]) current.push_back(i);
    }
    const auto positionOf = [&](Index old) {
        return Index(std::find(current.begin(), current.end(), old) - current.begin());
    };
    for (size_t p = 0; p < order.size(); ++p) {
        if (kept[p]) continue;
        const Index from = positionOf(order[p]);
        const Index to = p == 0 ? 0 : positionOf(order[p - 1]) + 1;
        if (from == to || from + 1 == to) continue;
        beginMoveRows(QModelIndex(), int(from), int(from), QModelIndex(), int(to));
        const Index target = from < to ? to - 1 : to;
        m_rows.move(from, target);
        m_keys.move(from, target);
        const Index moved = current[size_t(from)];
        current.erase(current.begin() + from);
        current.insert(current.begin() + target, moved);
        endMoveRows();
    }
}

void RecordListModel::insertNewRows(const Matching& matching, const Incoming& incoming) {
    // Run by run: every row before a run is in place already.
    const std::vector<Index>& match = matching.match;
    const Index newCount = incoming.records.size();
    for (Index first = 0; first < newCount;) {
        if (match[size_t(first)] >= 0) {
            ++first;
            continue;
        }
        Index last = first;
        while (last + 1 < newCount && match[size_t(last + 1)] < 0) ++last;
        beginInsertRows(QModelIndex(), int(first), int(last));
        for (Index j = first; j <= last; ++j) {
            m_rows.insert(j, incoming.records.at(j));
            m_keys.insert(j, incoming.keys.at(j));
        }
        endInsertRows();
        first = last + 1;
    }
}

void RecordListModel::showFoundAgain(const Incoming& incoming) {
    // The rows found again by their identity now show the new object.
    const QList<QObject*>& fresh = incoming.records;
    const Index newCount = fresh.size();
    for (Index first = 0; first < newCount;) {
        if (m_rows.at(first) == fresh.at(first)) {
            ++first;
            continue;
        }
        Index last = first;
        while (last + 1 < newCount && m_rows.at(last + 1) != fresh.at(last + 1)) ++last;
        for (Index j = first; j <= last; ++j) m_rows[j] = fresh.at(j);
        emit dataChanged(index(int(first)), index(int(last)), {RecordRole});
        first = last + 1;
    }
}

}  // namespace nimbi::ui
