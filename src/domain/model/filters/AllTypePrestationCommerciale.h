#pragma once

#include "domain/model/user/TypePrestationCommerciale.h"

namespace nimbi::domain {

// The "all service types" entry at the head of the search form's service-type
// list. It never travels: choosing it sends every other entry of the list.
class AllTypePrestationCommerciale : public TypePrestationCommerciale {
    Q_OBJECT

public:
    Q_INVOKABLE explicit AllTypePrestationCommerciale(QObject* parent = nullptr);
};

}  // namespace nimbi::domain
