#include "shell/nimbiutils/ArrayUtil.h"

#include "domain/model/RecordField.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <cmath>

namespace nimbi::shell {

namespace {

QVariantList itemsOf(const QVariant& list) {
    if (list.metaType() == QMetaType::fromType<QVariantList>()) {
        return *static_cast<const QVariantList*>(list.constData());
    }
    return list.value<QVariantList>();
}

bool isMissing(const QVariant& list) {
    return !list.isValid() || list.isNull();
}

bool isNumber(QMetaType type) {
    switch (type.id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
            return true;
        default:
            return false;
    }
}

// The items a merge result already holds, found in constant time: records by
// identity, texts, numbers, Booleans and dates by value. Any other kind of
// value is looked up among the other values of that kind only.
class Seen {
public:
    // Room for `count` records, so that the set never grows while merging.
    explicit Seen(qsizetype count) { objects_.reserve(count); }

    bool insert(const QVariant& item) {
        const QMetaType type = item.metaType();
        if (!item.isValid() || item.isNull()) return insertOnce(missing_);
        if (QObject* record = domain::field::objectOf(item)) return insertInto(objects_, record);
        if (type.id() == QMetaType::QString) return insertInto(texts_, item.toString());
        if (type.id() == QMetaType::Bool) return insertOnce(item.toBool() ? true_ : false_);
        if (isNumber(type)) {
            const double number = item.toDouble();
            if (std::isnan(number)) return true;  // NaN equals nothing, itself included
            return insertInto(numbers_, number == 0 ? 0.0 : number);
        }
        if (type.id() == QMetaType::QDateTime) {
            const QDateTime date = item.toDateTime();
            if (!date.isValid()) return insertOnce(missing_);
            return insertInto(dates_, date.toMSecsSinceEpoch());
        }
        for (const QVariant& other : std::as_const(others_)) {
            if (other.metaType() == type && other == item) return false;
        }
        others_.append(item);
        return true;
    }

private:
    template <typename Set, typename Key>
    static bool insertInto(Set& set, const Key& key) {
        const auto before = set.size();
        set.insert(key);
        return set.size() != before;
    }
    static bool insertOnce(bool& flag) {
        if (flag) return false;
        flag = true;
        return true;
    }

    QSet<QObject*> objects_;
    QSet<QString> texts_;
    QSet<double> numbers_;
    QSet<qint64> dates_;
    QVariantList others_;
    bool missing_ = false;
    bool true_ = false;
    bool false_ = false;
};

}  // namespace

QVariantList ArrayUtil::mergeArrayCollections(const QVariant& first, const QVariant& second,
                                              int limit) {
    QVariantList result;
    if (isMissing(first) && isMissing(second)) return result;
    if (isMissing(first)) {
        result = itemsOf(second);
    } else if (isMissing(second)) {
        result = itemsOf(first);
    } else {
        const QVariantList head = itemsOf(first);
        const QVariantList tail = itemsOf(second);
        result.reserve(head.size() + tail.size());
        Seen seen(head.size() + tail.size());
        for (const QVariant& item : head) {
            seen.insert(item);
            result.append(item);
        }
        for (const QVariant& item : tail) {
            // Items only go on at the end, and the cut only takes from the
            // end: once the limit is reached nothing more can stay.
            if (limit > 0 && result.size() >= limit) break;
            if (seen.insert(item)) result.append(item);
        }
    }
    if (limit > 0 && result.size() > limit) result.resize(limit);
    return result;
}

}  // namespace nimbi::shell
