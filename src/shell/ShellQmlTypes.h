#pragma once

#include "shell/application/MenuBarItemVO.h"

#include <QtQml/qqml.h>

namespace nimbi::shell {

// The menu items as a QML type of Nimbi.Shell, so that the menu's buttons hold them
// typed. Their class lives in shell/application, below the module's library; the
// navigation controller makes them, QML never does.
struct MenuBarItemVOQml {
    Q_GADGET
    QML_FOREIGN(nimbi::shell::MenuBarItemVO)
    QML_NAMED_ELEMENT(MenuBarItemVO)
    QML_UNCREATABLE("made by the navigation controller")
};

}  // namespace nimbi::shell
