#pragma once

#include "shell/views/pms/WelcomePM.h"

#include <QtQml/qqml.h>

namespace nimbi::shell {

// The models of the shell's own screens as QML types of Nimbi.Views, so that
// the screens hold them typed. The container makes and keeps them; QML never
// does.
struct WelcomePMQml {
    Q_GADGET
    QML_FOREIGN(nimbi::shell::WelcomePM)
    QML_NAMED_ELEMENT(WelcomePM)
    QML_UNCREATABLE("the container's shared object")
};

}  // namespace nimbi::shell
