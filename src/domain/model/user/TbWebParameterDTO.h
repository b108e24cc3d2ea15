#pragma once

#include "domain/model/AbstractEntity.h"
#include "domain/model/user/TbWebParameterId.h"

namespace nimbi::domain {

// One web parameter of the user: a key and a numeric (period in seconds, list
// size) and text value.
class TbWebParameterDTO : public AbstractEntity {
    Q_OBJECT
    NIMBI_FIELD(QString, valeurStr, setValeurStr)
    NIMBI_FIELD(double, valeurNum, setValeurNum)
    NIMBI_RECORD_FIELD(TbWebParameterId, paramid, setParamid)

public:
    Q_INVOKABLE explicit TbWebParameterDTO(QObject* parent = nullptr) : AbstractEntity(parent) {}
};

}  // namespace nimbi::domain
