#pragma once

#include "components/ActionButton.h"

namespace nimbi::components {

// The gear of a screen's action bar: a click raises the bubbling "settings", on which
// the application toggles the active screen's settings panel.
class SettingsButton : public nimbi::components::ActionButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SettingsButton(QQuickItem* parent = nullptr) : ActionButton(parent) {}

    QString iconName() const override { return QStringLiteral("gear_icon"); }

protected:
    QString eventType() const override { return QStringLiteral("settings"); }
    bool eventBubbles() const override { return true; }
};

}  // namespace nimbi::components
