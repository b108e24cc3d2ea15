/*
 * Chooses the bar's skin state from the device, the orientation, the pointer and the scroll
 * position. The pointer is tracked by an event filter on the window, and the scroll bar and data
 * group are watched from the moment the skin attaches them. Whatever can alter the state ends in
 * updateSkinState(), with currentSkinState() giving the answer. Input can be blocked separately,
 * by a filter on the children's events.
 */
#include "components/NimbiButtonBar.h"

#include "platform/ui/Device.h"

#include <QEvent>
#include <QMetaMethod>
#include <QMouseEvent>

#include <algorithm>

namespace nimbi::components {

NimbiButtonBar::NimbiButtonBar(QQuickItem* parent) : ui::ButtonBarHost(parent) {
    setRequireSelection(true);
    setActiveFocusOnTab(false);
    // Without this Qt would not call childMouseEventFilter(), and inputEnabled would block
    // nothing.
    setFiltersChildMouseEvents(true);
    connect(this, &QQuickItem::windowChanged, this, &NimbiButtonBar::watchWindow);
}

void NimbiButtonBar::watchWindow(QQuickWindow* window) {
    // The bar may move to another window; the old one must stop reporting to it.
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_ = window;
    if (window) window->installEventFilter(this);
    // With no window no Leave event will come to reset the flag.
    if (!window) setOvered(false);
}

bool NimbiButtonBar::eventFilter(QObject* watched, QEvent* event) {
    // On mobile the hover flag is never set from here, as there the state depends on the
    // orientation alone.
    if (watched != watchedWindow_ || ui::Device::isMobile()) return false;
    switch (event->type()) {
        case QEvent::MouseMove: {
            const QPointF at = mapFromScene(static_cast<QMouseEvent*>(event)->scenePosition());
            // A hidden bar still gets the window's moves, so visibility is tested along with the
            // position.
            setOvered(isVisible() && contains(at));
            break;
        }
        case QEvent::Leave:
            setOvered(false);
            break;
        default:
            break;
    }
    // The filter only observes: returning true would keep the event from the window.
    return false;
}

void NimbiButtonBar::setOrientation(const QString& orientation) {
    if (orientation_ == orientation) return;
    orientation_ = orientation;
    emit orientationChanged();
    updateSkinState();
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
    updateSkinState();
}

QList<ui::SkinHost::PartDeclaration> NimbiButtonBar::skinParts() const {
    auto parts = ui::ButtonBarHost::skinParts();
    parts.append({"topScrollButton", false, PartKind::Item});
    parts.append({"bottomScrollButton", false, PartKind::Item});
    parts.append({"vScrollBar", false, PartKind::Item});
    return parts;
}

void NimbiButtonBar::attachPart(const QByteArray& name, QObject* part) {
    ui::ButtonBarHost::attachPart(name, part);
    if (name == "vScrollBar") {
        vScrollBar_ = qobject_cast<QQuickItem*>(part);
        if (vScrollBar_) {
            const QMetaObject* mo = vScrollBar_->metaObject();
            // Looked up by name at run time, so chooseState() must stay a slot with exactly this
            // signature.
            const QMetaMethod choose =
                metaObject()->method(metaObject()->indexOfSlot("chooseState()"));
            // The scroll bar can be any item, so its properties are found by name and one that is
            // absent or does not notify is passed over. `pageSize` is not watched because the skin
            // state does not depend on it.
            for (const char* field : {"value", "maximum"}) {
                const int i = mo->indexOfProperty(field);
                if (i >= 0 && mo->property(i).hasNotifySignal())
                    connect(vScrollBar_, mo->property(i).notifySignal(), this, choose);
            }
        }
    } else if (name == "topScrollButton") {
        topScrollButton_ = part;
        ui::connectClicked(part, this, SLOT(scrollPageUp()));
    } else if (name == "bottomScrollButton") {
        bottomScrollButton_ = part;
        ui::connectClicked(part, this, SLOT(scrollPageDown()));
    } else if (name == "dataGroup") {
        watchDataGroup();
    } else {
        // Other parts have no bearing on the state, so no update follows.
        return;
    }
    updateSkinState();
}

void NimbiButtonBar::detachPart(const QByteArray& name, QObject* part) {
    ui::ButtonBarHost::detachPart(name, part);
    if (name == "vScrollBar") {
        // Removes the `value` and `maximum` connections, so a scroll bar no longer in use cannot
        // change the state.
        if (vScrollBar_) disconnect(vScrollBar_, nullptr, this, nullptr);
        vScrollBar_ = nullptr;
    } else if (name == "topScrollButton") {
        if (part) ui::disconnectClicked(part, this);
        topScrollButton_ = nullptr;
    } else if (name == "bottomScrollButton") {
        if (part) ui::disconnectClicked(part, this);
        bottomScrollButton_ = nullptr;
    } else if (name == "dataGroup") {
        // The base class has run by now; if dataGroup() is null, this only drops the old
        // connection.
        watchDataGroup();
    } else {
        return;
    }
    updateSkinState();
}

// Items added or removed change the group's height, and with it whether the buttons fit.
void NimbiButtonBar::watchDataGroup() {
    if (dataGroupWatch_) disconnect(dataGroupWatch_);
    if (QQuickItem* group = dataGroup())
        dataGroupWatch_ =
            connect(group, &QQuickItem::heightChanged, this, &NimbiButtonBar::chooseState);
}

void NimbiButtonBar::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    ui::ButtonBarHost::geometryChange(newGeometry, oldGeometry);
    // The width plays no part in overflows(), so only a new height matters.
    if (newGeometry.height() != oldGeometry.height()) updateSkinState();
}

bool NimbiButtonBar::overflows() const {
    const QQuickItem* group = dataGroup();
    // True only with a scroll bar present, which lets currentSkinState() read it without a further
    // test.
    return vScrollBar_ && group && group->height() > height();
}

void NimbiButtonBar::scrollPageUp() {
    scrollBy(-1);
}

void NimbiButtonBar::scrollPageDown() {
    scrollBy(1);
}

void NimbiButtonBar::scrollBy(int pages) {
    if (!vScrollBar_) return;
    const qreal value = vScrollBar_->property("value").toReal();
    const qreal maximum = vScrollBar_->property("maximum").toReal();
    const qreal page = vScrollBar_->property("pageSize").toReal();
    // With value 250, maximum 300 and pageSize 100, a page down stops at 300 and a page up goes to
    // 150. The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    vScrollBar_->setProperty(
        "value", std::clamp(value + pages * page, qreal(0), std::max(maximum, qreal(0))));
}

QString NimbiButtonBar::currentSkinState() const {
    // On mobile, any orientation other than "vertical", the initial empty one included, gives
    // "normal".
    if (ui::Device::isMobile())
        return orientation_ == ORIENTATION_VERTICAL ? ORIENTATION_VERTICAL
                                                    : QStringLiteral("normal");
    // The desktop: the scroll states while the pointer is over a bar whose
    // buttons do not fit. The skin lays a bar along the left edge as a column
    // in every desktop state.
    if (overed_ && overflows()) {
        const qreal value = vScrollBar_->property("value").toReal();
        const qreal maximum = vScrollBar_->property("maximum").toReal();
        // Tested first, so a maximum of 0 gives "overedTop" rather than "overedBottom".
        if (value <= 0) return QStringLiteral("overedTop");
        if (value >= maximum) return QStringLiteral("overedBottom");
        return QStringLiteral("overedMiddle");
    }
    return QStringLiteral("normal");
}

bool NimbiButtonBar::childMouseEventFilter(QQuickItem* item, QEvent* event) {
    // While input is off, presses, releases, moves and touches stop here; other events, such as
    // hover, still go to the base class.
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

}  // namespace nimbi::components
