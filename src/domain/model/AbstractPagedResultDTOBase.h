#pragma once

#include "domain/model/RecordField.h"

#include <memory>

namespace nimbi::domain {

// One page of search results: the page number, its records, the number of
// results and of pages. `results` starts as an empty list; a page decoded
// from the server owns the records of its `results` (see RecordField.h).
class AbstractPagedResultDTOBase : public QObject {
    Q_OBJECT
    NIMBI_FIELD(int, page, setPage)
    NIMBI_LIST_FIELD_INIT(results, setResults, QVariant(QVariantList()))
    NIMBI_FIELD(int, resultCount, setResultCount)
    NIMBI_FIELD(int, nbPageTotal, setNbPageTotal)

public:
    Q_INVOKABLE explicit AbstractPagedResultDTOBase(QObject* parent = nullptr);

    // A new page of this object's own class, filled by copyFrom.
    virtual std::unique_ptr<AbstractPagedResultDTOBase> clone() const;

    // Takes results (the same list, not a copy), page, nbPageTotal and
    // resultCount from `source`, in that order, each through its setter; a
    // null source changes nothing. The records stay with their owner.
    void copyFrom(const AbstractPagedResultDTOBase* source);

protected:
    virtual std::unique_ptr<AbstractPagedResultDTOBase> create() const;
};

}  // namespace nimbi::domain
