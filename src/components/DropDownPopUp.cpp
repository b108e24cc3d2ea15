/*
 * Follows the window's size through two connections held in stageWatch_. They are made when the
 * pop-up enters the stage and dropped when it closes or leaves, and each resize runs fitStage
 * again.
 */
#include "components/DropDownPopUp.h"

#include <QQuickWindow>

namespace nimbi::components {

DropDownPopUp::DropDownPopUp(QQuickItem* parent) : ui::PopupHost(parent) {
    // Closing ends the watch without waiting for removedFromStage().
    connect(this, &ui::PopupHost::closed, this, &DropDownPopUp::unwatch);
}

void DropDownPopUp::setTitle(const QString& title) {
    if (title_ == title) return;
    title_ = title;
    emit titleChanged();
}

void DropDownPopUp::setAutoCenter(bool on) {
    if (autoCenter_ == on) return;
    autoCenter_ = on;
    emit autoCenterChanged();
}

void DropDownPopUp::fitStage() {
    if (QQuickWindow* window = stage()) {
        setPosition(QPointF(0, 0));
        setSize(QSizeF(window->width(), window->height()));
    }
}

void DropDownPopUp::addedToStage() {
    // Entering again without this would leave each resize connected twice.
    unwatch();
    QQuickWindow* window = stage();
    stageWatch_ << connect(window, &QWindow::widthChanged, this, &DropDownPopUp::fitStage)
                << connect(window, &QWindow::heightChanged, this, &DropDownPopUp::fitStage);
    fitStage();
}

void DropDownPopUp::removedFromStage() {
    unwatch();
}

void DropDownPopUp::unwatch() {
    for (const auto& c : stageWatch_) disconnect(c);
    stageWatch_.clear();
}

}  // namespace nimbi::components
