#include "shell/views/ViewsModule.h"

#include "components/ComponentsModule.h"
#include "platform/ui/ButtonBarHost.h"
#include "platform/ui/StyleRegistry.h"
#include "platform/ui/TabbedNavigator.h"
#include "shell/Nimbi.h"

#include <QQmlEngine>
#include <QUrl>

void qml_register_types_Nimbi_Views();

namespace nimbi::shell {

void registerViewTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    components::registerQmlTypes();
    registerShellQmlTypes();
    qml_register_types_Nimbi_Views();
}

void setupViews(QQmlEngine* engine) {
    registerViewTypes();
    components::setupEngine(engine);
    ui::StyleRegistry::setSkin(QStringLiteral("nimbi::ui::ActionBar"),
                               QUrl(QStringLiteral("qrc:/Nimbi/Views/NimbiActionBarSkin.qml")));
    // The notice screens' type bars and the sign-in box's language bar.
    ui::StyleRegistry::setStyleSkin(
        QStringLiteral("typeInfoBar"),
        QUrl(QStringLiteral("qrc:/Nimbi/Skins/ButtonBarTypeInfoSkin.qml")));
    ui::StyleRegistry::setStyleSkin(QStringLiteral("languageBar"),
                                    QUrl(QStringLiteral("qrc:/Nimbi/Views/LanguageBarSkin.qml")));
}

}  // namespace nimbi::shell
