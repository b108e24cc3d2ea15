#pragma once

namespace nimbi::shell {

// Registers the theme singletons for QML under "Nimbi.Theme" 1.0:
// NimbiColorUtils, NimbiIconFactory and NimbiFilterUtils.
void registerThemeQmlTypes();

}  // namespace nimbi::shell
