#include "components/NimbiButtonBar.h"

#include "platform/ui/Device.h"

#include <QEvent>

namespace nimbi::components {

NimbiButtonBar::NimbiButtonBar(QQuickItem* parent) : ui::ButtonBarHost(parent) {
    setRequireSelection(true);
    setActiveFocusOnTab(false);
    setFiltersChildMouseEvents(true);
    setAcceptHoverEvents(true);
}

void NimbiButtonBar::setOrientation(const QString& orientation) {
    if (orientation_ == orientation) return;
    orientation_ = orientation;
    emit orientationChanged();
    invalidateSkinState();
}

void NimbiButtonBar::setInputEnabled(bool on) {
    if (inputEnabled_ == on) return;
    inputEnabled_ = on;
    emit inputEnabledChanged();
}

void NimbiButtonBar::setOvered(bool on) {
    if (overed_ == on) return;
    overed_ = on;
    emit overedChanged();
    invalidateSkinState();
}

QString NimbiButtonBar::currentSkinState() const {
    // This skin has no scroll parts, so the desktop's hover states never apply;
    // a bar along the left edge is a column on every platform.
    return orientation_ == ORIENTATION_VERTICAL ? ORIENTATION_VERTICAL : QStringLiteral("normal");
}

bool NimbiButtonBar::childMouseEventFilter(QQuickItem* item, QEvent* event) {
    if (inputEnabled_) return ui::ButtonBarHost::childMouseEventFilter(item, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            event->accept();
            return true;  // swallowed: the buttons never see it
        default:
            return ui::ButtonBarHost::childMouseEventFilter(item, event);
    }
}

void NimbiButtonBar::hoverEnterEvent(QHoverEvent* event) {
    if (!ui::Device::isMobile()) setOvered(true);
    event->ignore();
}

void NimbiButtonBar::hoverLeaveEvent(QHoverEvent* event) {
    setOvered(false);
    event->ignore();
}

}  // namespace nimbi::components
