#pragma once

#include "tracking/pms/ExpeditionPM.h"
#include "tracking/pms/SuiviExpeditionPM.h"

#include <QtQml/qqml.h>

namespace nimbi::tracking {

// The tracking tab's models as QML types of Nimbi.Tracking, so that the
// screens hold them typed. The container makes and keeps them; QML never does.
struct SuiviExpeditionPMQml {
    Q_GADGET
    QML_FOREIGN(nimbi::tracking::SuiviExpeditionPM)
    QML_NAMED_ELEMENT(SuiviExpeditionPM)
    QML_UNCREATABLE("the container's shared object")
};

struct ExpeditionPMQml {
    Q_GADGET
    QML_FOREIGN(nimbi::tracking::ExpeditionPM)
    QML_NAMED_ELEMENT(ExpeditionPM)
    QML_UNCREATABLE("the container's shared object")
};

}  // namespace nimbi::tracking
