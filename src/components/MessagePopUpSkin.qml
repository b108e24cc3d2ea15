import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Skins
import Nimbi.Components

// The message pop-up: a body as wide as the application's screen, a brand
// coloured title bar and the content its user gives. It fades in when opened
// and out when closed; disabled, the whole pop-up is half transparent. Its body
// casts the theme's pop-up shadow.
Skin {
    id: skin
    // The host as its class, which this skin is the default skin of.
    readonly property MessagePopUp host: hostComponent as MessagePopUp
    implicitWidth: body.width
    implicitHeight: body.height

    property alias chrome: body
    property alias titleDisplay: titleText
    property alias contentGroup: content

    BoxShadow {
        objectName: "shadow"
        x: body.x
        y: body.y
        width: body.width
        height: body.height
        filter: NimbiFilterUtils.messagePopUp()
        opacity: body.opacity
        visible: body.visible
    }
    Rectangle {
        id: body
        objectName: "chrome"
        width: skin.Window.width > 0 ? skin.Window.width : 480
        height: titleBar.height + content.childrenRect.height + 2 * padding
        readonly property real padding: Device.byDensity(24, 18, 12)

        Rectangle {
            id: background
            objectName: "background"
            anchors.fill: parent
            color: NimbiColorUtils.popUpBoxBgColor
        }
        Rectangle {
            id: titleBar
            objectName: "titleBar"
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
        Column {
            id: content
            objectName: "contentGroup"
            x: body.padding
            y: titleBar.height + body.padding
            width: parent.width - 2 * body.padding
            spacing: body.padding / 2
        }
    }

    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } },
        State { name: "closed"; PropertyChanges { target: body; opacity: 0; visible: false } },
        State { name: "disabledAndClosed"; PropertyChanges { target: body; opacity: 0; visible: false } }
    ]
    transitions: [
        Transition {
            from: "closed"; to: "normal"
            SequentialAnimation {
                PropertyAction { target: body; property: "visible" }
                NumberAnimation { target: body; property: "opacity"; duration: 150 }
            }
        },
        Transition {
            from: "normal"; to: "closed"
            SequentialAnimation {
                NumberAnimation { target: body; property: "opacity"; duration: 150 }
                PropertyAction { target: body; property: "visible" }
            }
        },
        Transition {
            from: "disabledAndClosed"; to: "disabled"
            SequentialAnimation {
                PropertyAction { target: body; property: "visible" }
                NumberAnimation { target: body; property: "opacity"; duration: 150 }
            }
        },
        Transition {
            from: "disabled"; to: "disabledAndClosed"
            SequentialAnimation {
                NumberAnimation { target: body; property: "opacity"; duration: 150 }
                PropertyAction { target: body; property: "visible" }
            }
        }
    ]
}
