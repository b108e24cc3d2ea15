/*
 * Stacks pop-ups over a window's content by reparenting them, so siblings of equal z are drawn in
 * the order they were added. Callers get the layer through of(), then pair add() with remove().
 * The item tree records which pop-ups are in the layer and the blocker map which of them are
 * modal; the queries read just those two.
 */
#include "platform/ui/PopupLayer.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace nimbi::ui {

namespace {
// Swallows every pointer event under a modal pop-up.
class InputBlocker : public QQuickItem {
public:
    explicit InputBlocker(QQuickItem* parent) : QQuickItem(parent) {
        setAcceptedMouseButtons(Qt::AllButtons);
        setAcceptTouchEvents(true);
        setAcceptHoverEvents(true);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void touchEvent(QTouchEvent* e) override { e->accept(); }
    void wheelEvent(QWheelEvent* e) override { e->accept(); }
    void hoverEnterEvent(QHoverEvent* e) override { e->accept(); }
};
}  // namespace

PopupLayer* PopupLayer::of(QQuickWindow* window) {
    if (!window) return nullptr;
    if (auto* layer = window->findChild<PopupLayer*>(QString(), Qt::FindDirectChildrenOnly))
        return layer;
    return new PopupLayer(window);
}

PopupLayer::PopupLayer(QQuickWindow* window) : window_(window) {
    // The object parent lets of() find this layer again and ties its lifetime to the window; the
    // item parent places it in the scene.
    setParent(window);
    setParentItem(window->contentItem());
    setZ(LAYER_Z);
    connect(window, &QWindow::widthChanged, this, &PopupLayer::fit);
    connect(window, &QWindow::heightChanged, this, &PopupLayer::fit);
    fit();
}

void PopupLayer::fit() {
    if (window_) setSize(QSizeF(window_->width(), window_->height()));
}

void PopupLayer::add(QQuickItem* popup, bool modal) {
    if (!popup) return;
    // Drops any former blocker and makes the pop-up the last child again. Modal A, then modal B,
    // gives blocker A, A, blocker B, B: B's blocker covers A too.
    remove(popup);
    if (modal) {
        auto* blocker = new InputBlocker(this);
        blocker->setSize(size());
        // With the blocker as context, the connection ends when remove() deletes it.
        connect(this, &QQuickItem::widthChanged, blocker,
                [this, blocker] { blocker->setSize(size()); });
        connect(this, &QQuickItem::heightChanged, blocker,
                [this, blocker] { blocker->setSize(size()); });
        blockers_.insert(popup, blocker);
    }
    popup->setParentItem(this);
}

void PopupLayer::remove(QQuickItem* popup) {
    if (QQuickItem* blocker = blockers_.take(popup)) {
        blocker->setParentItem(nullptr);
        delete blocker;
    }
    // A pop-up since moved to another parent item stays there.
    if (popup && popup->parentItem() == this) popup->setParentItem(nullptr);
}

bool PopupLayer::holds(const QQuickItem* popup) const {
    return popup && popup->parentItem() == this;
}

bool PopupLayer::hasBlockerFor(const QQuickItem* popup) const {
    return blockers_.value(popup) != nullptr;
}

bool PopupLayer::hasModal() const {
    for (const auto& blocker : blockers_)
        if (blocker) return true;
    return false;
}

bool PopupLayer::modalOpenIn(const QQuickWindow* window) {
    if (!window) return false;
    // Looked up without of(), so that asking creates no layer.
    const auto* layer = window->findChild<PopupLayer*>(QString(), Qt::FindDirectChildrenOnly);
    return layer && layer->hasModal();
}

}  // namespace nimbi::ui
