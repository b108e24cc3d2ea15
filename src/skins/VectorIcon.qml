// Base of every vector icon: its drawing is made in view-box units and scaled to
// fill whatever size the user gives the icon (a fixed size, or its container's).
// Without a size the icon takes its view box as implicit size.
import QtQuick
import QtQuick.Shapes

Item {
    id: root

    property real viewBoxWidth: 16
    property real viewBoxHeight: 16
    default property alias paths: shape.data

    implicitWidth: viewBoxWidth
    implicitHeight: viewBoxHeight

    // The GPU renderers draw shapes without antialiasing; a multisampled layer at
    // the displayed size keeps the edges smooth. The software renderer smooths on
    // its own.
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software && width > 0 && height > 0
    layer.samples: 4
    layer.smooth: true

    Shape {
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
