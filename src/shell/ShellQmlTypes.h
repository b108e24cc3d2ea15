#pragma once

#include "shell/application/MenuBarItemVO.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/nimbiutils/UserInfos.h"
#include "shell/views/pms/LoginPM.h"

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

// The sign-in model, which the frame and the sign-in screen hold typed, with the
// session store and the session holder that the screens read from their
// models. The container makes and keeps them; QML never does.
struct LoginPMQml {
    Q_GADGET
    QML_FOREIGN(nimbi::shell::LoginPM)
    QML_NAMED_ELEMENT(LoginPM)
    QML_UNCREATABLE("the container's shared object")
};

struct SharedObjectManagerQml {
    Q_GADGET
    QML_FOREIGN(nimbi::shell::SharedObjectManager)
    QML_NAMED_ELEMENT(SharedObjectManager)
    QML_UNCREATABLE("the container's shared object")
};

struct UserInfosQml {
    Q_GADGET
    QML_FOREIGN(nimbi::shell::UserInfos)
    QML_NAMED_ELEMENT(UserInfos)
    QML_UNCREATABLE("the container's shared object")
};

}  // namespace nimbi::shell
