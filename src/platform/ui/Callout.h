#pragma once

#include "platform/ui/PopupHost.h"

namespace nimbi::ui {

// A pop-up anchored to a control: opened over its owner, it stands just below
// it, centred on it and kept inside the window, and follows the window's
// resizes while it is open.
class Callout : public nimbi::ui::PopupHost {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Callout(QQuickItem* parent = nullptr);

    // Places the callout by its owner now.
    Q_INVOKABLE void updatePosition();

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    QMetaObject::Connection widthWatch_, heightWatch_;
};

}  // namespace nimbi::ui
