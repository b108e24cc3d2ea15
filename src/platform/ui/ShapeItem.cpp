#include "platform/ui/ShapeItem.h"

#include <QtQuickShapes/private/qquickshape_p_p.h>

namespace nimbi::ui {

ShapeItem::ShapeItem(QQuickItem* parent) : QQuickShape(parent) {}

// Qt keeps the type information of its private classes to itself, so the
// sanitizer's check of dynamic types cannot look at QQuickShapePrivate.
__attribute__((no_sanitize("vptr"))) QSGNode* ShapeItem::updatePaintNode(
    QSGNode* node, UpdatePaintNodeData* data) {
    QQuickShapePrivate* d = QQuickShapePrivate::get(this);
    if (!node && d->renderer && d->rendererType == QQuickShape::SoftwareRenderer) {
        // One more path, then the same number again: the renderer keeps every
        // path it holds and marks its list changed, so that the new node gets
        // room for each of them.
        const int count = int(d->sp.size());
        bool countChanged = false;
        d->renderer->beginSync(count + 1, &countChanged);
        d->renderer->beginSync(count, &countChanged);
    }
    return QQuickShape::updatePaintNode(node, data);
}

}  // namespace nimbi::ui
