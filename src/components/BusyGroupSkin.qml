import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Components

// The busy overlay: a dimmed backdrop over whatever runs, a framed box with a
// turning indicator beside the host's text. It takes every tap meant for what
// lies under it, and looks the same enabled and disabled.
Skin {
    id: skin
    // The host as its class, which this skin is the default skin of.
    readonly property BusyGroup host: hostComponent as BusyGroup
    implicitWidth: body.naturalWidth
    implicitHeight: body.height

    property alias chrome: body
    property alias titleDisplay: titleText
    property alias contentGroup: content

    Rectangle {
        objectName: "backdrop"
        anchors.fill: parent
        color: "#80000000"
        MouseArea { anchors.fill: parent; hoverEnabled: true }
    }
    Rectangle {
        id: body
        objectName: "chrome"
        anchors.centerIn: parent
        readonly property real padding: Device.byDensity(24, 18, 12)
        readonly property real naturalWidth: Math.max(titleBar.width, content.childrenRect.width) + 2 * padding
        width: skin.width > 0 ? Math.min(naturalWidth, skin.width) : naturalWidth
        height: titleBar.height + content.childrenRect.height + 2 * padding
        radius: padding / 2
        color: "transparent"

        Rectangle {
            id: background
            objectName: "background"
            anchors.fill: parent
            radius: parent.radius
            color: NimbiColorUtils.popUpBoxBgColor
            border.color: "#b3b3b3"
        }
        Row {
            id: titleBar
            objectName: "titleBar"
            x: body.padding
            y: body.padding
            spacing: body.padding / 2
            ActivityIndicator {
                running: skin.visible
                width: titleText.font.pixelSize * 2
                height: width
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: titleText
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: skin.host ? skin.host.text : ""
                color: "#4d4d4d"
                font.pixelSize: Device.byDensity(32, 24, 16)
            }
        }
        Item {
            id: content
            objectName: "contentGroup"
            x: body.padding
            y: titleBar.y + titleBar.height
            width: childrenRect.width
            height: childrenRect.height
        }
    }
    states: [
        State { name: "normal" },
        State { name: "disabled" }
    ]
}
