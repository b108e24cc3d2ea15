/*
 * Runs the module's QML type registration once per process, however often it is called.
 */
#include "shell/theme/ThemeQmlTypes.h"

void qml_register_types_Nimbi_Theme();

namespace nimbi::shell {

void registerThemeQmlTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    qml_register_types_Nimbi_Theme();
}

}  // namespace nimbi::shell
