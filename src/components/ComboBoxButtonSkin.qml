import QtQuick
import QtQuick.Shapes
import Nimbi.Platform.Ui

// The look of the button that opens a list picker, set as a Button's
// background: a grey-framed field with a gradient body and, in its right
// tenth, a drop-down segment with a dark triangle pointing down. Pressed, the
// gradients run the other way. The same greys for every brand.
Item {
    id: skin

    // The button drawn.
    required property Item control
    readonly property bool down: control.down === true
    // Corner ellipse of the density class, and the drop-down segment.
    readonly property real cornerEllipse: Device.byDensity(12, 6, 6)
    readonly property real segmentWidth: width / 10
    // What the label area must leave free on the right, over the usual padding.
    readonly property real segmentMargin: Device.byDensity(35, 30, 25)

    implicitWidth: 120
    implicitHeight: Device.byDensity(80, 60, 40)

    Rectangle {
        id: body
        objectName: "body"
        anchors.fill: parent
        radius: skin.cornerEllipse / 2
        color: "#b2b2b2"
        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: Math.max(0, (skin.cornerEllipse - 1) / 2)
            gradient: Gradient {
                GradientStop { position: 0; color: skin.down ? "#f3f3f3" : "#ffffff" }
                GradientStop { position: 1; color: skin.down ? "#ffffff" : "#f3f3f3" }
            }
        }
    }
    // Right corners rounded, left ones square: a rounded shape wider than the
    // segment, cut at the segment's left edge.
    Item {
        id: segment
        objectName: "segment"
        x: skin.width - skin.segmentWidth
        width: skin.segmentWidth
        height: skin.height
        clip: true
        Rectangle {
            x: -skin.cornerEllipse
            width: parent.width + skin.cornerEllipse
            height: parent.height
            radius: skin.cornerEllipse / 2
            color: "#b2b2b2"
        }
        Item {
            x: 1
            y: 1
            width: parent.width - 2
            height: parent.height - 2
            clip: true
            Rectangle {
                x: -skin.cornerEllipse
                width: parent.width + skin.cornerEllipse
                height: parent.height
                radius: Math.max(0, (skin.cornerEllipse - 1) / 2)
                gradient: Gradient {
                    GradientStop { position: 0; color: skin.down ? "#dbdbdb" : "#ffffff" }
                    GradientStop { position: 1; color: skin.down ? "#ffffff" : "#dbdbdb" }
                }
            }
        }
    }
    // 20 px tall at every density; half the segment wide.
    Shape {
        id: triangle
        objectName: "triangle"
        anchors.fill: parent
        ShapePath {
            fillColor: "#666666"
            strokeColor: "transparent"
            strokeWidth: -1
            readonly property real left: skin.width - skin.segmentWidth
            startX: left + skin.segmentWidth / 4
            startY: skin.height / 2 - 10
            PathLine { x: skin.width - skin.segmentWidth / 4; y: skin.height / 2 - 10 }
            PathLine { x: skin.width - skin.segmentWidth / 2; y: skin.height / 2 + 10 }
            PathLine { x: skin.width - skin.segmentWidth * 3 / 4; y: skin.height / 2 - 10 }
        }
    }
}
