/*
 * Holds the registered application object and the list of Stage objects to tell when it changes.
 * Both use guarded pointers, so a destroyed application gives way to the topmost item again.
 */
#include "platform/ui/Stage.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace nimbi::ui {

namespace {
QPointer<QObject>& registered() {
    static QPointer<QObject> application;
    return application;
}
QList<QPointer<Stage>>& instances() {
    static QList<QPointer<Stage>> list;
    return list;
}
}  // namespace

Stage::Stage(QObject* parent) : QObject(parent) {
    instances().append(this);
}

QObject* Stage::applicationObject(const QQuickItem* from) {
    if (QObject* app = registered()) return app;
    if (!from) return nullptr;
    const QQuickItem* top = from;
    // Stops just below the window's content item; without a window, it climbs to the root of the
    // item tree.
    const QQuickItem* content = from->window() ? from->window()->contentItem() : nullptr;
    while (top->parentItem() && top->parentItem() != content) top = top->parentItem();
    return const_cast<QQuickItem*>(top);
}

void Stage::setApplicationObject(QObject* application) {
    if (registered() == application) return;
    registered() = application;
    instances().removeAll(nullptr);
    for (const auto& s : instances()) emit s->applicationChanged();
}

}  // namespace nimbi::ui
