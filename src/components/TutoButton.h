#pragma once

#include "components/ActionButton.h"

namespace nimbi::components {

// The tutorial button of the list screens: a click raises "tutorial" (not
// bubbling); the screen turns the click into the application's "tutorial".
class TutoButton : public nimbi::components::ActionButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TutoButton(QQuickItem* parent = nullptr) : ActionButton(parent) {}

    QString iconName() const override { return QStringLiteral("tuto_icon"); }
    bool bordered() const override { return true; }

protected:
    QString eventType() const override { return QStringLiteral("tutorial"); }
    bool eventBubbles() const override { return false; }
};

}  // namespace nimbi::components
