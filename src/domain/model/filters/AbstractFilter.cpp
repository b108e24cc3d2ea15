/*
 * Copies filter values through change-checking writes, so the target signals only what differs;
 * clone fills a fresh object this way.
 */
#include "domain/model/filters/AbstractFilter.h"

namespace nimbi::domain {

std::unique_ptr<AbstractFilter> AbstractFilter::clone() const {
    auto copy = std::make_unique<AbstractFilter>();
    copy->copyFrom(this);
    return copy;
}

void AbstractFilter::copyFrom(const AbstractFilter* source) {
    if (!source) return;
    setPage(source->page());
    setNb(source->nb());
    setUseLike(source->useLike());
    // The same list: its records keep their owner.
    if (!field::same(sortBy_, source->sortBy_)) {
        // Stored without setSortBy, since the source's list was already normalized when it was
        // set.
        sortBy_ = source->sortBy_;
        emit sortByChanged();
    }
    setSortAsc(source->sortAsc());
}

}  // namespace nimbi::domain
