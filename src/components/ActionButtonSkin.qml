import QtQuick
import Nimbi.Platform.Ui

// An action-bar button: the host's vector icon, over a rounded border for the
// buttons that have one. The whole square answers, transparent parts included.
Skin {
    id: skin
    implicitWidth: 20
    implicitHeight: 20

    Rectangle {
        id: border
        objectName: "border"
        anchors.fill: parent
        visible: skin.hostComponent ? skin.hostComponent.bordered : false
        radius: 3
        color: "#ffffff"
        border.color: "#b3b3b3"
    }
    Loader {
        id: icon
        anchors.centerIn: parent
        width: skin.hostComponent ? skin.hostComponent.iconSize : 0
        height: width
        source: skin.hostComponent ? "qrc:/Nimbi/Skins/" + skin.hostComponent.iconName + ".qml" : ""
    }
    states: [
        State { name: "up" },
        State { name: "over"; PropertyChanges { target: skin; opacity: 0.85 } },
        State { name: "down"; PropertyChanges { target: skin; opacity: 0.6 } },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } },
        State { name: "upAndSelected" },
        State { name: "overAndSelected"; PropertyChanges { target: skin; opacity: 0.85 } },
        State { name: "downAndSelected"; PropertyChanges { target: skin; opacity: 0.6 } },
        State { name: "disabledAndSelected"; PropertyChanges { target: skin; opacity: 0.5 } }
    ]
}
