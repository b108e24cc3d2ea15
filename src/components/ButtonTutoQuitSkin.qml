import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme

// The quit button of the tutorial: a rounded face with a two-stop gradient in
// the brand colour and the button's label.
Skin {
    id: skin
    implicitWidth: Math.max(21, labelText.implicitWidth + 32)
    implicitHeight: Math.max(21, labelText.implicitHeight + 16)

    property alias labelDisplay: labelText
    readonly property color topColor: Qt.lighter(NimbiColorUtils.buttonBarColor, 1.3)
    readonly property color bottomColor: NimbiColorUtils.buttonBarColor

    Rectangle {
        id: border
        objectName: "border"
        anchors.fill: parent
        radius: Math.min(height / 2, 12)
        border.color: "#ffffff"
        border.width: 2
        gradient: Gradient {
            GradientStop { id: stopOne; position: 0; color: skin.topColor }
            GradientStop { id: stopTwo; position: 1; color: skin.bottomColor }
        }
    }
    Text {
        id: labelText
        objectName: "labelDisplay"
        anchors.centerIn: parent
        text: skin.hostComponent ? skin.hostComponent.label : ""
        color: "#ffffff"
        font.bold: true
        font.pixelSize: Device.byDensity(30, 22, 15)
    }
    states: [
        State { name: "up" },
        State { name: "over" },
        State {
            name: "down"
            PropertyChanges { target: stopOne; color: Qt.rgba(skin.topColor.r, skin.topColor.g, skin.topColor.b, 0.6375) }
            PropertyChanges { target: stopTwo; color: Qt.rgba(skin.bottomColor.r, skin.bottomColor.g, skin.bottomColor.b, 0.85) }
        },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } }
    ]
}
