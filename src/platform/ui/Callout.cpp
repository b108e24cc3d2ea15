/*
 * Keeps an open pop-up under its owner. updatePosition() computes the place from the owner's scene
 * position, and runs when the callout's own size changes and, between addedToStage() and
 * removedFromStage(), when the window's size does.
 */
#include "platform/ui/Callout.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace nimbi::ui {

Callout::Callout(QQuickItem* parent) : PopupHost(parent) {
    connect(this, &QQuickItem::widthChanged, this, &Callout::updatePosition);
    connect(this, &QQuickItem::heightChanged, this, &Callout::updatePosition);
}

void Callout::updatePosition() {
    QQuickWindow* window = stage();
    QQuickItem* anchor = owner();
    if (!window || !anchor || !isOpen()) return;
    const QPointF below = anchor->mapToScene(QPointF(anchor->width() / 2, anchor->height()));
    // A callout wider than the window gives 0 here, as std::clamp needs an upper bound no lower
    // than the lower one. In a 400 wide window, a 120 wide callout under an anchor centred at 380
    // would start at 320 and is held at 280.
    const qreal maxX = std::max<qreal>(window->width() - width(), 0);
    setPosition(QPointF(std::floor(std::clamp<qreal>(below.x() - width() / 2, 0, maxX)),
                        std::floor(below.y())));
}

void Callout::addedToStage() {
    widthWatch_ = connect(stage(), &QWindow::widthChanged, this, &Callout::updatePosition);
    heightWatch_ = connect(stage(), &QWindow::heightChanged, this, &Callout::updatePosition);
    updatePosition();
}

void Callout::removedFromStage() {
    // Without this, each reopening would add another pair of connections to the window.
    disconnect(widthWatch_);
    disconnect(heightWatch_);
}

}  // namespace nimbi::ui
