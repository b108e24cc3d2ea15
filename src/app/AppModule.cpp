/*
 * Registers the QML types of the shell, tracking and information modules before Nimbi.App's own; a
 * static flag makes every later call return at once.
 */
#include "app/AppModule.h"

#include "information/views/InformationModule.h"
#include "shell/views/ViewsModule.h"
#include "tracking/TrackingModule.h"

void qml_register_types_Nimbi_App();

namespace nimbi::app {

void registerQmlTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    shell::registerViewTypes();
    tracking::registerQmlTypes();
    information::registerQmlTypes();
    qml_register_types_Nimbi_App();
}

}  // namespace nimbi::app
