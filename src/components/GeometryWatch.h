#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QQuickItem;

namespace nimbi::components {

// Tells when items may have moved relative to a root item: `changed` fires on
// any change of position, size, visibility or parent of a watched item or of
// one of its ancestors up to the root. A new parent is watched in turn.
class GeometryWatch : public QObject {
    Q_OBJECT

public:
    explicit GeometryWatch(QObject* parent = nullptr) : QObject(parent) {}
    ~GeometryWatch() override { clear(); }

    void watch(const QList<QQuickItem*>& items, QQuickItem* root);
    void clear();

signals:
    void changed();

private:
    void connectChain();

    QList<QPointer<QQuickItem>> items_;
    QPointer<QQuickItem> root_;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace nimbi::components
