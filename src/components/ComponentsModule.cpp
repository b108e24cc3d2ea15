/*
 * Prepares a QML engine for the components. setupEngine registers the types first, then sets up
 * the UI layer on that engine and declares the text styles. Type registration runs once per
 * process, while the other two steps run again for each engine passed in.
 */
#include "components/ComponentsModule.h"

#include "platform/i18n/ResourceManager.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/StyleRegistry.h"
#include "platform/ui/UiModule.h"
#include "shell/theme/ThemeQmlTypes.h"

#include <QQmlEngine>

// Has to stay at global scope: declared inside the namespace it would name a different function.
void qml_register_types_Nimbi_Components();

namespace nimbi::components {

void registerQmlTypes() {
    static bool done = false;
    if (done) return;
    // Set before the calls below, so a nested call returns at once.
    done = true;
    ui::registerQmlTypes();
    shell::registerThemeQmlTypes();
    i18n::ResourceManager::registerQmlTypes();
    qml_register_types_Nimbi_Components();
}

void declareStyles() {
    // The handwritten texts of the tutorial pages.
    const QString white = QStringLiteral("#ffffff");
    ui::StyleRegistry::declareStyle(QStringLiteral("indieFlowerLabel24"),
                                    {{QStringLiteral("fontFamily"), ui::Fonts::HANDWRITING_FAMILY},
                                     {QStringLiteral("fontSize"), 24},
                                     {QStringLiteral("color"), white}});
    ui::StyleRegistry::declareStyle(QStringLiteral("indieFlowerLabel20"),
                                    {{QStringLiteral("fontFamily"), ui::Fonts::HANDWRITING_FAMILY},
                                     {QStringLiteral("fontSize"), 20},
                                     {QStringLiteral("color"), white}});
}

void setupEngine(QQmlEngine* engine) {
    registerQmlTypes();
    ui::setupEngine(engine);
    declareStyles();
}

}  // namespace nimbi::components
