#pragma once

#include "domain/model/AbstractEntity.h"

namespace nimbi::domain {

// The key of a web parameter, such as "REFRESH_INFD" or "EXTRACT_EXPE".
class TbWebParameterId : public AbstractEntity {
    Q_OBJECT
    NIMBI_FIELD(QString, identifiant, setIdentifiant)

public:
    Q_INVOKABLE explicit TbWebParameterId(QObject* parent = nullptr) : AbstractEntity(parent) {}
};

}  // namespace nimbi::domain
