#pragma once

#include <QString>

namespace nimbi::app {

// The composition root: the module Nimbi.App, whose Main.qml puts the areas'
// screens into the shell's frame (the first screen of each tab and the screens
// navigation pushes by class name).
inline const QString MAIN_QML = QStringLiteral("qrc:/Nimbi/App/Main.qml");

// Registers Nimbi.App with the areas' modules and everything they stand on.
void registerQmlTypes();

}  // namespace nimbi::app
