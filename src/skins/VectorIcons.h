#pragma once

#include <QStringList>
#include <QUrl>

namespace nimbi::skins {

// The QML module of the control skins and vector icons.
inline constexpr const char* MODULE_URI = "Nimbi.Skins";

// The vector icons of the module, by component name (for instance "HomeWhiteIcon",
// "icon_valid"). Each is a component of its own; a user loads it from iconUrl()
// (a Loader's source, or QQmlComponent) and gives it its size.
const QStringList& vectorIconNames();
QUrl iconUrl(const QString& name);

}  // namespace nimbi::skins
