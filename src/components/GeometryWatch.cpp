/*
 * Walks from each watched item up through its parents and connects their geometry, visibility and
 * parent signals to one `changed` signal. The connections are kept in a list so that the whole
 * chain can be dropped and rebuilt when a parent changes.
 */
#include "components/GeometryWatch.h"

#include <QQuickItem>

namespace nimbi::components {

void GeometryWatch::watch(const QList<QQuickItem*>& items, QQuickItem* root) {
    items_.clear();
    for (QQuickItem* item : items)
        if (item) items_.append(item);
    root_ = root;
    connectChain();
}

void GeometryWatch::clear() {
    for (const auto& c : connections_) disconnect(c);
    connections_.clear();
    items_.clear();
    root_ = nullptr;
}

void GeometryWatch::connectChain() {
    for (const auto& c : connections_) disconnect(c);
    connections_.clear();
    QList<QQuickItem*> seen;
    auto fire = [this] { emit changed(); };
    for (const auto& item : items_) {
        // An item already seen has had its ancestors walked, so two siblings connect their common
        // parent once.
        for (QQuickItem* i = item; i && !seen.contains(i); i = i->parentItem()) {
            seen.append(i);
            connections_ << connect(i, &QQuickItem::xChanged, this, fire)
                         << connect(i, &QQuickItem::yChanged, this, fire)
                         << connect(i, &QQuickItem::widthChanged, this, fire)
                         << connect(i, &QQuickItem::heightChanged, this, fire)
                         << connect(i, &QQuickItem::visibleChanged, this, fire)
                         << connect(i, &QQuickItem::parentChanged, this, [this] {
                                // Rebuilt before the signal, so listeners run with the new
                                // ancestors already watched.
                                connectChain();
                                emit changed();
                            });
            // The root's own changes count too; with a null root the walk goes on to the topmost
            // item.
            if (i == root_) break;
        }
    }
}

}  // namespace nimbi::components
