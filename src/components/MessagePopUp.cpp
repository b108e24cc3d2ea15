/*
 * Recomputes the pop-up's position from the window and chrome sizes. Two sets of connections lead
 * to centre(): stageWatch_ lasts from entering the stage until closing or leaving it, while
 * chromeWatch_ belongs to the current chrome and acts only while the pop-up is open.
 */
#include "components/MessagePopUp.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace nimbi::components {

MessagePopUp::MessagePopUp(QQuickItem* parent) : ui::PopupHost(parent) {
    connect(this, &ui::PopupHost::closed, this, &MessagePopUp::onClosed);
}

void MessagePopUp::setTitle(const QString& title) {
    if (title_ == title) return;
    title_ = title;
    emit titleChanged();
}

void MessagePopUp::setAutoCenter(bool on) {
    if (autoCenter_ == on) return;
    autoCenter_ = on;
    emit autoCenterChanged();
}

// A stage of 800 x 601 and a chrome of 301 x 200 give x = floor(499 / 2) = 249 and y = floor(401 /
// 2) = 200. A chrome larger than the stage gives 0, which keeps its top left corner in view.
QPointF MessagePopUp::centredPosition(const QSizeF& stage, const QSizeF& chrome) {
    return QPointF(std::floor(std::max<qreal>(stage.width() - chrome.width(), 0) / 2),
                   std::floor(std::max<qreal>(stage.height() - chrome.height(), 0) / 2));
}

void MessagePopUp::centre() {
    QQuickWindow* window = stage();
    QQuickItem* body = chrome();
    // Without a chrome there is no size to centre by; chromeReady() calls again once there is one.
    if (!autoCenter_ || !window || !body) return;
    setPosition(centredPosition(QSizeF(window->width(), window->height()), body->size()));
}

void MessagePopUp::addedToStage() {
    unwatch();
    QQuickWindow* window = stage();
    stageWatch_ << connect(window, &QWindow::widthChanged, this, &MessagePopUp::centre)
                << connect(window, &QWindow::heightChanged, this, &MessagePopUp::centre);
    centre();
}

void MessagePopUp::chromeReady() {
    // Drops the connections to an earlier chrome, so that only the present one moves the pop-up.
    for (const auto& c : chromeWatch_) disconnect(c);
    chromeWatch_.clear();
    if (QQuickItem* body = chrome()) {
        // The skin lays the chrome out again (new message, turned device): the
        // pop-up follows while it is open.
        auto follow = [this] {
            // These connections outlast a closing, hence the test.
            if (isOpen()) centre();
        };
        chromeWatch_ << connect(body, &QQuickItem::widthChanged, this, follow)
                     << connect(body, &QQuickItem::heightChanged, this, follow);
    }
    if (isOpen()) centre();
}

void MessagePopUp::onClosed() {
    // Closed, it no longer follows the stage, even while a fade keeps it shown.
    unwatch();
}

void MessagePopUp::removedFromStage() {
    unwatch();
}

void MessagePopUp::unwatch() {
    for (const auto& c : stageWatch_) disconnect(c);
    stageWatch_.clear();
}

}  // namespace nimbi::components
