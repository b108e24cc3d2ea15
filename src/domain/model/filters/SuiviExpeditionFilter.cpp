#include "domain/model/filters/SuiviExpeditionFilter.h"

#include <cmath>

namespace nimbi::domain {

void SuiviExpeditionFilter::setShipmentRefuniexp(double refuniexp) {
    // NaN is not above 0 either.
    setRefuniexp(refuniexp > 0 ? field::numberText(std::trunc(refuniexp)) : QString());
}

}  // namespace nimbi::domain
