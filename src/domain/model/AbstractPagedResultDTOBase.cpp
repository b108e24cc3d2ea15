#include "domain/model/AbstractPagedResultDTOBase.h"

#include "domain/model/PagedResultDTO.h"

namespace nimbi::domain {

AbstractPagedResultDTOBase::AbstractPagedResultDTOBase(QObject* parent) : QObject(parent) {}

std::unique_ptr<AbstractPagedResultDTOBase> AbstractPagedResultDTOBase::clone() const {
    std::unique_ptr<AbstractPagedResultDTOBase> copy = create();
    copy->copyFrom(this);
    return copy;
}

void AbstractPagedResultDTOBase::copyFrom(const AbstractPagedResultDTOBase* source) {
    if (!source) return;
    // The list is shared, not copied: its records keep their owner.
    if (!field::same(results_, source->results_)) {
        results_ = source->results_;
        emit resultsChanged();
    }
    setPage(source->page());
    setNbPageTotal(source->nbPageTotal());
    setResultCount(source->resultCount());
}

std::unique_ptr<AbstractPagedResultDTOBase> AbstractPagedResultDTOBase::create() const {
    return std::make_unique<AbstractPagedResultDTOBase>();
}

std::unique_ptr<AbstractPagedResultDTOBase> AbstractPagedResultDTO::create() const {
    return std::make_unique<AbstractPagedResultDTO>();
}

std::unique_ptr<AbstractPagedResultDTOBase> PagedResultDTOBase::create() const {
    return std::make_unique<PagedResultDTOBase>();
}

std::unique_ptr<AbstractPagedResultDTOBase> PagedResultDTO::create() const {
    return std::make_unique<PagedResultDTO>();
}

}  // namespace nimbi::domain
