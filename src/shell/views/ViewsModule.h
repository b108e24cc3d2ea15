#pragma once

class QQmlEngine;

namespace nimbi::shell {

// Registers the module Nimbi.Views (the frame, the sign-in and home screens,
// their skins) with everything it stands on, gives the tabs' action bars the
// app's skin, and lets `engine` find the modules compiled into the program.
void registerViewTypes();
void setupViews(QQmlEngine* engine);

}  // namespace nimbi::shell
