#pragma once

class QQmlEngine;

namespace nimbi::ui {

// Registers the QML module Nimbi.Platform.Ui (and the event flow's Nimbi.Events),
// loads the app's faces, and lets `engine` find the modules compiled into the
// program.
void registerQmlTypes();
void setupEngine(QQmlEngine* engine);

// Asks the windows made from now on for a multisampled surface, so that the
// GPU renderers draw vector shapes (the icons) with smooth edges at whatever
// size they are shown. Call before the window is made; the software renderer
// ignores it.
void requestSmoothShapes(int samples = 4);

}  // namespace nimbi::ui
