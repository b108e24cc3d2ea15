#pragma once

#include "domain/model/RecordField.h"

#include <memory>

namespace nimbi::domain {

// The fields common to every request filter: paging, count, sort and the
// matching mode. A filter is built afresh for each request (the search results
// keep theirs for the refreshes) and travels as a typed object.
class AbstractFilter : public QObject {
    Q_OBJECT
    NIMBI_LIST_FIELD(sortBy, setSortBy)
    NIMBI_FIELD(bool, useLike, setUseLike)
    NIMBI_FIELD(int, nb, setNb)
    NIMBI_FIELD(int, page, setPage)
    NIMBI_FIELD(bool, sortAsc, setSortAsc)

public:
    Q_INVOKABLE explicit AbstractFilter(QObject* parent = nullptr) : QObject(parent) {}

    // A plain AbstractFilter, whatever this filter's class, with the five base
    // values (the same sortBy list).
    std::unique_ptr<AbstractFilter> clone() const;
    // Takes page, nb, useLike, sortBy and sortAsc from `source`, in that
    // order, through the setters; a null source changes nothing.
    void copyFrom(const AbstractFilter* source);
};

}  // namespace nimbi::domain
