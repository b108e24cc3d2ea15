import QtQuick
import Nimbi.Platform.Ui

// The plain look of a pop-up or callout: a framed body that holds the content.
Skin {
    id: skin
    implicitWidth: chromeBox.implicitWidth
    implicitHeight: chromeBox.implicitHeight

    property alias chrome: chromeBox
    property alias contentGroup: group

    Rectangle {
        id: chromeBox
        implicitWidth: group.childrenRect.width + 16
        implicitHeight: group.childrenRect.height + 16
        width: skin.width
        height: skin.height
        color: "#ffffff"
        border.color: "#4d4d4d"
        radius: 4
        Item {
            id: group
            x: 8
            y: 8
            width: parent.width - 16
            height: parent.height - 16
        }
    }

    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } },
        State { name: "closed"; PropertyChanges { target: chromeBox; visible: false } },
        State { name: "disabledAndClosed"; PropertyChanges { target: chromeBox; visible: false } }
    ]
}
