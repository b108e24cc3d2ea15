/*
 * Sizes the button, works out where it answers to touch and raises its event on a click. Qt Quick
 * asks `contains` when it delivers pointer input, and that follows `touchArea`, so the hit area
 * can exceed the drawn item without changing the layout.
 */
#include "components/ActionButton.h"

#include "platform/events/EventDispatcher.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/Device.h"

#include <QQuickWindow>

#include <algorithm>

namespace nimbi::components {

ActionButton::ActionButton(QQuickItem* parent) : ui::SkinButton(parent) {
    setImplicitSize(SIDE, SIDE);
}

qreal ActionButton::barHeight() const {
    for (QQuickItem* up = parentItem(); up; up = up->parentItem())
        if (qobject_cast<ui::ActionBar*>(up)) return up->height();
    return parentItem() ? parentItem()->height() : 0;
}

QRectF ActionButton::touchArea() const {
    const QRectF drawn(0, 0, width(), height());
    if (!ui::Device::isMobile()) return drawn;
    // Taking the largest of the three keeps the area from shrinking below the drawn square when
    // the bar is lower.
    const qreal side = std::max({width(), height(), barHeight()});
    const QPointF centre = drawn.center();
    qreal left = centre.x() - side / 2, right = centre.x() + side / 2;
    // A closer neighbour: the room between the two is split at the middle,
    // never inside the drawn square.
    if (QQuickItem* group = parentItem()) {
        for (QQuickItem* sibling : group->childItems()) {
            auto* other = qobject_cast<ActionButton*>(sibling);
            if (!other || other == this || !other->isVisible()) continue;
            // With a bar of 44 and a 20-wide button, the area spans -12 to 32; a neighbour centred
            // at 34 puts the middle at 22, so `right` becomes 22.
            const qreal at =
                mapFromItem(other, QRectF(0, 0, other->width(), other->height()).center()).x();
            const qreal middle = (centre.x() + at) / 2;
            if (at > centre.x())
                right = std::min(right, std::max(middle, drawn.right()));
            else
                left = std::max(left, std::min(middle, drawn.left()));
        }
    }
    return QRectF(left, centre.y() - side / 2, right - left, side);
}

bool ActionButton::contains(const QPointF& point) const {
    return touchArea().contains(point);
}

// Subclasses choose the event through `eventType`; the default empty type dispatches nothing.
void ActionButton::onClick() {
    const QString type = eventType();
    if (!type.isEmpty()) events::EventDispatcher::dispatchEvent(this, type, {}, eventBubbles());
}

}  // namespace nimbi::components
