#pragma once

#include "components/ActionButton.h"

namespace nimbi::components {

// The magnifier of the current-shipments screen: a click raises "search" (not
// bubbling); the screen handles the click itself.
class SearchButton : public nimbi::components::ActionButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SearchButton(QQuickItem* parent = nullptr) : ActionButton(parent) {}

    QString iconName() const override { return QStringLiteral("search_icon"); }

protected:
    QString eventType() const override { return QStringLiteral("search"); }
    bool eventBubbles() const override { return false; }
};

}  // namespace nimbi::components
