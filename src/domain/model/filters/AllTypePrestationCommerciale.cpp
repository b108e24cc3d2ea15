#include "domain/model/filters/AllTypePrestationCommerciale.h"

namespace nimbi::domain {

AllTypePrestationCommerciale::AllTypePrestationCommerciale(QObject* parent)
    : TypePrestationCommerciale(parent) {
    //: The entry of the service-type list that stands for every type
    setLibelle(qtTrId("EXPE_SEARCH_PRESTA_KIND_ALL"));
}

}  // namespace nimbi::domain
