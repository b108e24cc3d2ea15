#include "components/ActionButton.h"

#include "platform/events/EventDispatcher.h"

#include <QQuickWindow>

namespace nimbi::components {

ActionButton::ActionButton(QQuickItem* parent) : ui::SkinButton(parent) {
    setImplicitSize(SIDE, SIDE);
}

void ActionButton::onClick() {
    const QString type = eventType();
    if (!type.isEmpty()) events::EventDispatcher::dispatchEvent(this, type, {}, eventBubbles());
}

}  // namespace nimbi::components
