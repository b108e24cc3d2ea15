import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Components

// An action-bar button: the host's vector icon, over a rounded border for the
// buttons that have one. The whole square answers, transparent parts included.
Skin {
    id: skin
    // The host as its class, which this skin is the default skin of.
    readonly property ActionButton host: hostComponent as ActionButton
    implicitWidth: 20
    implicitHeight: 20

    Rectangle {
        id: border
        objectName: "border"
        anchors.fill: parent
        visible: skin.host ? skin.host.bordered : false
        radius: 3
        color: "#ffffff"
        border.color: "#b3b3b3"
    }
    Loader {
        id: icon
        anchors.centerIn: parent
        width: skin.host ? skin.host.iconSize : 0
        height: width
        source: skin.host ? "qrc:/Nimbi/Skins/" + skin.host.iconName + ".qml" : ""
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
