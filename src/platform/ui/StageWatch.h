#pragma once

#include "platform/ui/View.h"

#include <QList>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace nimbi::ui {

// Tells when an item leaves the stage: its window goes, or the screen that
// holds it stops being shown (another screen covers it, its tab is left, it
// is popped). Pop-ups opened from a field follow it with this, so that none
// outlives the screen it belongs to.
class StageWatch {
public:
    StageWatch() = default;
    StageWatch(const StageWatch&) = delete;
    StageWatch& operator=(const StageWatch&) = delete;
    ~StageWatch() { stop(); }

    // Runs `left` once the item has left the stage; replaces any earlier watch.
    void watch(QQuickItem* item, std::function<void()> left) {
        stop();
        connections_ << QObject::connect(item, &QQuickItem::windowChanged, item,
                                         [left](QQuickWindow* window) {
                                             if (!window) left();
                                         });
        for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
            if (auto* view = qobject_cast<View*>(up)) {
                connections_ << QObject::connect(view, &View::removedFromStage, item, left);
                break;
            }
    }

    void stop() {
        for (const auto& c : connections_) QObject::disconnect(c);
        connections_.clear();
    }

private:
    QList<QMetaObject::Connection> connections_;
};

}  // namespace nimbi::ui
