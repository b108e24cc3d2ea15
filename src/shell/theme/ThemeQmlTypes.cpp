#include "shell/theme/ThemeQmlTypes.h"

#include <QQmlEngine>

#include "shell/theme/NimbiColorUtils.h"
#include "shell/theme/NimbiFilterUtils.h"
#include "shell/theme/NimbiIconFactory.h"

namespace nimbi::shell {

void registerThemeQmlTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    qmlRegisterSingletonType<NimbiColorUtils>("Nimbi.Theme", 1, 0, "NimbiColorUtils",
                                              &NimbiColorUtils::create);
    qmlRegisterSingletonType<NimbiIconFactory>("Nimbi.Theme", 1, 0, "NimbiIconFactory",
                                               &NimbiIconFactory::create);
    qmlRegisterSingletonType<NimbiFilterUtils>(
        "Nimbi.Theme", 1, 0, "NimbiFilterUtils",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new NimbiFilterUtils(); });
}

}  // namespace nimbi::shell
