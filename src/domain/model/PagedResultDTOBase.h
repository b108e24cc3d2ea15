/*
 * Adds only a create() override to the abstract paged result; the unique_ptr it returns makes the
 * caller the owner.
 */
#pragma once

#include "domain/model/AbstractPagedResultDTO.h"

namespace nimbi::domain {

class PagedResultDTOBase : public AbstractPagedResultDTO {
    Q_OBJECT

public:
    Q_INVOKABLE explicit PagedResultDTOBase(QObject* parent = nullptr)
        : AbstractPagedResultDTO(parent) {}

protected:
    std::unique_ptr<AbstractPagedResultDTOBase> create() const override;
};

}  // namespace nimbi::domain
