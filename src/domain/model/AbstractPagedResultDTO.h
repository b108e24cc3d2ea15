#pragma once

#include "domain/model/AbstractPagedResultDTOBase.h"

namespace nimbi::domain {

class AbstractPagedResultDTO : public AbstractPagedResultDTOBase {
    Q_OBJECT

public:
    Q_INVOKABLE explicit AbstractPagedResultDTO(QObject* parent = nullptr)
        : AbstractPagedResultDTOBase(parent) {}

protected:
    std::unique_ptr<AbstractPagedResultDTOBase> create() const override;
};

}  // namespace nimbi::domain
