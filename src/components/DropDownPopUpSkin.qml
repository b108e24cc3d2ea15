import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Components

// The full-screen pop-up of a list field: a body as wide as the screen and as
// high as the pop-up, a title bar and the list under it. No fades.
Skin {
    id: skin
    // The host as its class, which this skin is the default skin of.
    readonly property DropDownPopUp host: hostComponent as DropDownPopUp

    property alias chrome: body
    property alias titleDisplay: titleText
    property alias contentGroup: content

    Rectangle {
        id: body
        objectName: "chrome"
        width: skin.Window.width > 0 ? skin.Window.width : skin.width
        height: skin.height
        readonly property real padding: Device.byDensity(24, 18, 12)

        Rectangle {
            id: background
            anchors.fill: parent
            color: NimbiColorUtils.popUpBoxBgColor
        }
        Rectangle {
            id: titleBar
            width: parent.width
            height: titleText.text.length > 0 ? titleText.implicitHeight + body.padding : 0
            color: NimbiColorUtils.buttonBarColor
            Text {
                id: titleText
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                x: body.padding
                width: parent.width - 2 * body.padding
                text: skin.host ? skin.host.title : ""
                color: "#ffffff"
                font.bold: true
                font.pixelSize: Device.byDensity(32, 24, 16)
                elide: Text.ElideRight
            }
        }
        Item {
            id: content
            objectName: "contentGroup"
            y: titleBar.height
            width: parent.width
            height: parent.height - titleBar.height
        }
    }

    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } },
        State { name: "closed"; PropertyChanges { target: body; visible: false } },
        State { name: "disabledAndClosed"; PropertyChanges { target: body; visible: false } }
    ]
}
