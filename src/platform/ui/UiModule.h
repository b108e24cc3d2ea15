#pragma once

class QQmlEngine;

namespace nimbi::ui {

// Registers the QML module Nimbi.Platform.Ui (and the event flow's Nimbi.Events),
// loads the app's faces, and lets `engine` find the modules compiled into the
// program.
void registerQmlTypes();
void setupEngine(QQmlEngine* engine);

}  // namespace nimbi::ui
