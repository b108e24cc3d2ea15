import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme

// A plain grey push button with its label: a frame, a face with a vertical
// gradient that brightens under the pointer and darkens while pressed, and the
// label in the theme's roll-over and pressed text colours.
Skin {
    id: skin
    // The host as its class: this skin is a push button's.
    readonly property SkinButton host: hostComponent as SkinButton

    property real cornerRadius: Device.byDensity(12, 6, 6)
    property alias labelDisplay: label

    readonly property real minWidth: 21
    readonly property real minHeight: 21
    readonly property real padding: Device.byDensity(20, 15, 10)
    implicitWidth: Math.max(minWidth, label.implicitWidth + 2 * padding)
    implicitHeight: Math.max(minHeight, label.implicitHeight + padding)

    Rectangle {
        id: border
        objectName: "border"
        anchors.fill: parent
        radius: skin.cornerRadius / 2
        color: "#8c8c8c"
    }
    Rectangle {
        id: fill
        objectName: "fill"
        anchors.fill: parent
        anchors.margins: 1
        radius: Math.max(0, (skin.cornerRadius - 1) / 2)
        gradient: Gradient {
            GradientStop { id: top; position: 0; color: "#f7f7f7" }
            GradientStop { id: bottom; position: 1; color: "#d8d8d8" }
        }
    }
    Text {
        id: label
        objectName: "labelDisplay"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, Math.max(0, skin.width - 2 * skin.padding))
        text: skin.host ? skin.host.label : ""
        color: "#333333"
        font.pixelSize: Device.byDensity(28, 21, 14)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }
    states: [
        State { name: "up" },
        State {
            name: "over"
            PropertyChanges { target: top; color: "#ffffff" }
            PropertyChanges { target: bottom; color: "#ebebeb" }
            PropertyChanges { target: label; color: NimbiColorUtils.textOverColor }
        },
        State {
            name: "down"
            PropertyChanges { target: top; color: "#bebebe" }
            PropertyChanges { target: bottom; color: "#dcdcdc" }
            PropertyChanges { target: label; color: NimbiColorUtils.textDownColor }
        },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } }
    ]
}
