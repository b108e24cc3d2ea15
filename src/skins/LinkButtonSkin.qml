import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme

// A text link (the sign-in box's forgotten-identifier link): the label in the
// theme's main colour, underlined and recoloured under the pointer and while
// pressed.
Skin {
    id: skin
    // The host as its class: this skin is a push button's.
    readonly property SkinButton host: hostComponent as SkinButton

    property alias labelDisplay: label

    readonly property real minWidth: 21
    readonly property real minHeight: 10
    readonly property real padding: Device.byDensity(8, 6, 4)
    implicitWidth: Math.max(minWidth, label.implicitWidth + 2 * padding)
    implicitHeight: Math.max(minHeight, label.implicitHeight + 2 * padding)

    Rectangle {
        id: border
        objectName: "border"
        anchors.fill: parent
        color: "transparent"
    }
    Text {
        id: label
        objectName: "labelDisplay"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, Math.max(0, skin.width - 2 * skin.padding))
        text: skin.host ? skin.host.label : ""
        color: NimbiColorUtils.mainColor
        font.pixelSize: Device.byDensity(26, 20, 13)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }
    states: [
        State { name: "up" },
        State {
            name: "over"
            PropertyChanges { target: label; font.underline: true; color: NimbiColorUtils.textOverColor }
        },
        State {
            name: "down"
            PropertyChanges { target: label; font.underline: true; color: NimbiColorUtils.textDownColor }
        },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } }
    ]
}
