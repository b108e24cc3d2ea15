#pragma once

#include <QtQuickShapes/private/qquickshape_p.h>

namespace nimbi::ui {

// Qt Quick's Shape, mended for Qt 6.4's software renderer; the icons draw with
// it. That renderer remembers the scene-graph node it last filled by its address
// and resizes the node's list of paths only when the address or the number of
// paths changes. A shape that leaves the window (a pop-up closed, a screen popped
// off its navigator) loses its node, and the node made when it comes back often
// takes the old one's address: the next frame then writes every path past the
// end of the new node's empty list, and the program dies in the drawing code.
// Before a new node is made, this item tells the renderer that the list changed,
// which it would have been told had the number of paths changed.
class ShapeItem : public QQuickShape {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ShapeItem(QQuickItem* parent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
};

}  // namespace nimbi::ui
