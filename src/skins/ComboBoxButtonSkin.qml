pragma ComponentBehavior: Bound
import QtQuick
import Nimbi.Platform.Ui

// The button that opens a list picker: a field-like body with the chosen
// entry's label, and on its right tenth a drop-down segment with a downward
// triangle. The label never runs under the segment: its right margin is the
// base margin plus 35 / 30 / 25 px, and at least the segment's width, at any
// width of the button. Greys are the same for every brand.
Skin {
    id: skin
    // The host as its class: this skin is a push button's.
    readonly property SkinButton host: hostComponent as SkinButton

    readonly property real cornerRadius: Device.byDensity(12, 6, 6)
    // The base skin's label margins.
    readonly property real baseMargin: Device.byDensity(16, 12, 8)
    readonly property real segmentWidth: width / 10
    readonly property real labelRightMargin: Math.max(baseMargin + Device.byDensity(35, 30, 25),
                                                      segmentWidth + baseMargin)
    readonly property bool pressed: state === "down" || state === "downAndSelected"

    property alias labelDisplay: label

    implicitWidth: Device.byDensity(400, 300, 200)
    implicitHeight: Math.max(Device.byDensity(72, 54, 36), label.implicitHeight + baseMargin)

    // Body: a grey frame around a white / light grey gradient.
    Rectangle {
        id: body
        objectName: "body"
        anchors.fill: parent
        radius: skin.cornerRadius / 2
        color: "#b2b2b2"
        Rectangle {
            x: 1
            y: 1
            width: parent.width - 2
            height: parent.height - 2
            radius: Math.max(0, (skin.cornerRadius - 1) / 2)
            gradient: Gradient {
                GradientStop { position: 0; color: skin.pressed ? "#f3f3f3" : "#ffffff" }
                GradientStop { position: 1; color: skin.pressed ? "#ffffff" : "#f3f3f3" }
            }
        }
    }
    Loader {
        objectName: "TextInput_border"
        anchors.fill: parent
        source: "qrc:/Nimbi/Skins/TextInput_border.qml"
        onLoaded: item.cornerRadius = Qt.binding(() => skin.cornerRadius)
    }
    // Segment: the right tenth, its right corners rounded.
    RightRoundedRect {
        id: segment
        objectName: "segment"
        x: skin.width - skin.segmentWidth
        width: skin.segmentWidth
        height: skin.height
        cornerRadius: skin.cornerRadius
        topColor: "#b2b2b2"
        bottomColor: "#b2b2b2"
        RightRoundedRect {
            x: 1
            y: 1
            width: Math.max(0, parent.width - 2)
            height: Math.max(0, parent.height - 2)
            cornerRadius: Math.max(0, skin.cornerRadius - 1)
            topColor: skin.pressed ? "#dbdbdb" : "#ffffff"
            bottomColor: skin.pressed ? "#ffffff" : "#dbdbdb"
        }
    }
    // Triangle: 20 px tall at every density, half the segment wide, on the
    // button's vertical middle.
    // Painted, so it shows the same on every renderer.
    Canvas {
        id: triangle
        objectName: "triangle"
        readonly property real g: skin.segmentWidth
        readonly property real segmentLeft: skin.width - g
        readonly property real middle: skin.height / 2
        anchors.fill: parent
        onGChanged: requestPaint()
        onMiddleChanged: requestPaint()
        onWidthChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = "#666666"
            ctx.beginPath()
            ctx.moveTo(segmentLeft + g / 4, middle - 10)
            ctx.lineTo(segmentLeft + 3 * g / 4, middle - 10)
            ctx.lineTo(segmentLeft + g / 2, middle + 10)
            ctx.closePath()
            ctx.fill()
        }
    }
    // The chosen entry's text, one line per line of the label that has any
    // text (an account's label keeps empty lines for a missing code or
    // service), each cut short with an ellipsis before the drop-down segment.
    Column {
        id: label
        objectName: "labelDisplay"
        property string text: skin.host ? skin.host.label : ""
        x: skin.baseMargin
        width: Math.max(0, skin.width - x - skin.labelRightMargin)
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        Repeater {
            model: label.text.split("\n").filter(line => line.length > 0)
            Text {
                required property string modelData
                textFormat: Text.PlainText
                width: label.width
                text: modelData
                color: "#333333"
                font.pixelSize: Device.byDensity(30, 22, 15)
                elide: Text.ElideRight
            }
        }
    }
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } }
    ]
}
