#pragma once

class QQmlEngine;

namespace nimbi::components {

// Registers Nimbi.Components and what its QML stands on (the UI layer, the
// event flow, the theme singletons, the resource bundle), and lets `engine`
// find the modules compiled into the program.
void registerQmlTypes();
// The app's named text styles (the handwriting ones of the tutorial pages).
void declareStyles();
void setupEngine(QQmlEngine* engine);

}  // namespace nimbi::components
