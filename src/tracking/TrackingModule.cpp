#include "tracking/TrackingModule.h"

#include "components/ComponentsModule.h"

void qml_register_types_Nimbi_Tracking();

namespace nimbi::tracking {

void registerQmlTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    components::registerQmlTypes();
    qml_register_types_Nimbi_Tracking();
}

}  // namespace nimbi::tracking
