#pragma once

#include "information/pms/InfoDestiPM.h"
#include "information/pms/InfoProPM.h"
#include "information/pms/InfoReseauPM.h"

#include <QtQml/qqml.h>

namespace nimbi::information {

// The information tabs' models as QML types of Nimbi.Information, so that the
// screens hold them typed. The container makes and keeps them; QML never does.
struct InfoReseauPMQml {
    Q_GADGET
    QML_FOREIGN(nimbi::information::InfoReseauPM)
    QML_NAMED_ELEMENT(InfoReseauPM)
    QML_UNCREATABLE("the container's shared object")
};

struct InfoProPMQml {
    Q_GADGET
    QML_FOREIGN(nimbi::information::InfoProPM)
    QML_NAMED_ELEMENT(InfoProPM)
    QML_UNCREATABLE("the container's shared object")
};

struct InfoDestiPMQml {
    Q_GADGET
    QML_FOREIGN(nimbi::information::InfoDestiPM)
    QML_NAMED_ELEMENT(InfoDestiPM)
    QML_UNCREATABLE("the container's shared object")
};

}  // namespace nimbi::information
