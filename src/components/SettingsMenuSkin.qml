import QtQuick
import Nimbi.Platform.Ui

// The settings panel: a light panel with a close area on top and the panel's
// controls under it, one under the other, each as wide as the panel's column
// (a long label wraps). The panel is as wide as its widest control asks, at
// least a density's width, and never wider than the screen that holds it. It
// looks the same enabled and disabled.
Skin {
    id: skin
    readonly property real margin: Device.byDensity(20, 15, 10)
    readonly property real minWidth: Device.byDensity(480, 360, 240)
    // What the screen leaves the panel: its own width (0 before it has one).
    readonly property real room: hostComponent && hostComponent.parent ? hostComponent.parent.width : 0
    readonly property real naturalWidth: {
        let widest = 0
        for (let i = 0; i < content.children.length; ++i)
            widest = Math.max(widest, content.children[i].implicitWidth)
        return Math.max(widest + 2 * margin, minWidth)
    }
    implicitWidth: room > 0 ? Math.min(naturalWidth, room) : naturalWidth
    implicitHeight: closeArea.height + content.childrenRect.height + 3 * margin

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
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i)
                children[i].width = Qt.binding(() => content.width)
        }
    }
    states: [
        State { name: "disabled" },
        State { name: "normal" }
    ]
}
