import QtQuick
import Nimbi.Platform.Ui

// The settings panel: a light panel with a close area on top and the panel's
// controls under it. It looks the same enabled and disabled.
Skin {
    id: skin
    implicitWidth: Math.max(content.childrenRect.width + 2 * margin, Device.byDensity(480, 360, 240))
    implicitHeight: closeArea.height + content.childrenRect.height + 3 * margin
    readonly property real margin: Device.byDensity(20, 15, 10)

    property alias closeGroup: closeArea
    property alias contentGroup: content

    Rectangle {
        anchors.fill: parent
        color: "#f2f2f2"
        border.color: "#b3b3b3"
    }
    MouseArea {
        id: closeArea
        objectName: "closeGroup"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: skin.margin / 2
        width: Device.byDensity(56, 42, 28)
        height: width
        Loader {
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: width
            source: "qrc:/Nimbi/Skins/cross_grey.qml"
        }
    }
    Column {
        id: content
        objectName: "contentGroup"
        x: skin.margin
        y: closeArea.y + closeArea.height + skin.margin / 2
        width: skin.width - 2 * skin.margin
        spacing: skin.margin / 2
    }
    states: [
        State { name: "disabled" },
        State { name: "normal" }
    ]
}
