#pragma once

#include <QVariant>
#include <QVariantList>

namespace nimbi::shell {

// The merge of a freshly received list with the list already held.
class ArrayUtil {
public:
    // A new list: the items of `first` in order, then each item of `second`
    // that the result does not hold yet (the same record object, or an equal
    // text, number, Boolean or date), then cut from the end to `limit` items
    // when `limit` is above 0. A missing list (an invalid QVariant) adds
    // nothing, and when one list is missing the other is taken as it is,
    // repeats included. Neither list is changed; the records stay with their
    // owner. Runs in time linear in the two lists.
    static QVariantList mergeArrayCollections(const QVariant& first, const QVariant& second,
                                              int limit = 0);

    ArrayUtil() = delete;
};

}  // namespace nimbi::shell
