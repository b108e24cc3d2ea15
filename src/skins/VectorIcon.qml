// Base of every vector icon: its drawing is made in view-box units and scaled to
// fill whatever size the user gives the icon (a fixed size, or its container's).
// Without a size the icon takes its view box as implicit size.
import QtQuick
import QtQuick.Shapes
import Nimbi.Platform.Ui

Item {
    id: root

    property real viewBoxWidth: 16
    property real viewBoxHeight: 16
    default property alias paths: shape.data
    // A colour other than transparent draws the icon as a flat silhouette in
    // that colour (what a shadow of the icon is drawn with).
    property color silhouetteColor: "transparent"

    function applySilhouette() {
        if (silhouetteColor.a === 0) return
        for (let i = 0; i < shape.data.length; ++i) {
            const path = shape.data[i]
            if (!(path instanceof ShapePath)) continue
            if (path.fillColor.a > 0) path.fillColor = silhouetteColor
            if (path.strokeColor.a > 0) path.strokeColor = silhouetteColor
        }
    }
    onSilhouetteColorChanged: applySilhouette()
    Component.onCompleted: applySilhouette()

    implicitWidth: viewBoxWidth
    implicitHeight: viewBoxHeight

    // Drawn straight into the scene at the size it is shown, however its users
    // scale it: no offscreen layer of its own, which would be magnified (and
    // blurred) by a scaled container and cost a texture per icon. The GPU
    // renderers smooth its edges with the window's multisampling
    // (ui::requestSmoothShapes); the software renderer smooths on its own.
    // ShapeItem: Qt's Shape, safe under the software renderer when the icon
    // leaves the window and comes back (a pop-up closed, a screen popped).
    ShapeItem {
        id: shape
        width: root.viewBoxWidth
        height: root.viewBoxHeight
        antialiasing: true
        transform: Scale {
            xScale: root.viewBoxWidth > 0 ? root.width / root.viewBoxWidth : 0
            yScale: root.viewBoxHeight > 0 ? root.height / root.viewBoxHeight : 0
        }
    }
}
