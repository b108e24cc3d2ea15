import QtQuick
import Nimbi.Platform.Ui

// The plain look of a skinnable button, for hosts whose own skin is not there.
Skin {
    id: skin
    // The host as its class, which this skin is the default skin of.
    readonly property SkinButton host: hostComponent as SkinButton
    implicitWidth: labelText.implicitWidth + 24
    implicitHeight: labelText.implicitHeight + 12

    property alias labelDisplay: labelText

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 4
        color: "#eeeeee"
        border.color: "#4d4d4d"
    }
    Text {
        id: labelText
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: skin.host.label
    }
    states: [
        State { name: "up" },
        State { name: "over"; PropertyChanges { target: face; color: "#dddddd" } },
        State { name: "down"; PropertyChanges { target: face; color: "#bbbbbb" } },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } },
        State { name: "upAndSelected"; PropertyChanges { target: face; color: "#c8d4ff" } },
        State { name: "overAndSelected"; PropertyChanges { target: face; color: "#b8c8ff" } },
        State { name: "downAndSelected"; PropertyChanges { target: face; color: "#98a8ef" } },
        State { name: "disabledAndSelected"; PropertyChanges { target: skin; opacity: 0.5 } }
    ]
}
