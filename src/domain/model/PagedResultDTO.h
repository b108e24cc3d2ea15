#pragma once

#include "domain/model/PagedResultDTOBase.h"

namespace nimbi::domain {

// The answer of the shipment searches: its results are Expedition records.
class PagedResultDTO : public PagedResultDTOBase {
    Q_OBJECT

public:
    Q_INVOKABLE explicit PagedResultDTO(QObject* parent = nullptr) : PagedResultDTOBase(parent) {}

protected:
    std::unique_ptr<AbstractPagedResultDTOBase> create() const override;
};

}  // namespace nimbi::domain
