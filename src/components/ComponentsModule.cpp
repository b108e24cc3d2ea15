#include "components/ComponentsModule.h"

#include "platform/i18n/ResourceManager.h"
#include "platform/ui/UiModule.h"
#include "shell/nimbiutils/ThemeQmlTypes.h"

#include <QQmlEngine>

void qml_register_types_Nimbi_Components();

namespace nimbi::components {

void registerQmlTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    ui::registerQmlTypes();
    shell::registerThemeQmlTypes();
    i18n::ResourceManager::registerQmlTypes();
    qml_register_types_Nimbi_Components();
}

void setupEngine(QQmlEngine* engine) {
    registerQmlTypes();
    ui::setupEngine(engine);
}

}  // namespace nimbi::components
