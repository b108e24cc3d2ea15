/*
 * Registers the QML types once per process, adds the import path to an engine and raises the
 * default surface's sample count.
 */
#include "platform/ui/UiModule.h"

#include "platform/events/EventFlow.h"
#include "platform/ui/Fonts.h"

#include <QQmlEngine>
#include <QSurfaceFormat>

void qml_register_types_Nimbi_Platform_Ui();

namespace nimbi::ui {

void registerQmlTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    qml_register_types_Nimbi_Platform_Ui();
    events::registerQmlTypes();
    Fonts::loadHandwriting();
}

void setupEngine(QQmlEngine* engine) {
    registerQmlTypes();
    if (engine) engine->addImportPath(QStringLiteral("qrc:/"));
}

void requestSmoothShapes(int samples) {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    // A higher setting is kept: with 8 samples already set, asking for 4 changes nothing.
    if (format.samples() >= samples) return;
    format.setSamples(samples);
    QSurfaceFormat::setDefaultFormat(format);
}

}  // namespace nimbi::ui
