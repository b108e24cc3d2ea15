/*
 * Registers the components, the shell and then this module's own QML types on the first call; a
 * static flag makes later calls return at once.
 */
#include "tracking/TrackingModule.h"

#include "components/ComponentsModule.h"
#include "shell/Nimbi.h"

void qml_register_types_Nimbi_Tracking();

namespace nimbi::tracking {

void registerQmlTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    components::registerQmlTypes();
    // The event names (AppEvents of Nimbi.Shell).
    shell::registerShellQmlTypes();
    qml_register_types_Nimbi_Tracking();
}

}  // namespace nimbi::tracking
