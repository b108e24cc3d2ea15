#pragma once

#include "components/ActionButton.h"

namespace nimbi::components {

// The grey cross of the search screen; it raises no event of its own: the screen
// clears its form from its own click handler.
class ResetButton : public nimbi::components::ActionButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ResetButton(QQuickItem* parent = nullptr) : ActionButton(parent) {}

    QString iconName() const override { return QStringLiteral("cross_grey"); }
    bool bordered() const override { return true; }
    qreal iconSize() const override { return 18; }

protected:
    QString eventType() const override { return {}; }
    bool eventBubbles() const override { return false; }
};

}  // namespace nimbi::components
