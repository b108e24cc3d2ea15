import QtQuick
import Nimbi.Platform.Ui

// The calendar button beside a date field: a grey frame with its right
// corners rounded around a white / grey gradient (turned over while pressed),
// the border picture, and the calendar icon spanning 60 % of the button's
// width, centred, whatever the height.
Skin {
    id: skin

    readonly property real cornerRadius: Device.byDensity(12, 6, 6)
    readonly property bool pressed: state === "down" || state === "downAndSelected"

    implicitWidth: Device.byDensity(96, 72, 48)
    implicitHeight: Device.byDensity(72, 54, 36)

    RightRoundedRect {
        objectName: "frame"
        anchors.fill: parent
        cornerRadius: skin.cornerRadius
        topColor: "#b2b2b2"
        bottomColor: "#b2b2b2"
        RightRoundedRect {
            objectName: "fill"
            x: 1
            y: 1
            width: Math.max(0, parent.width - 2)
            height: Math.max(0, parent.height - 2)
            cornerRadius: Math.max(0, skin.cornerRadius - 1)
            topColor: skin.pressed ? "#dbdbdb" : "#ffffff"
            bottomColor: skin.pressed ? "#ffffff" : "#dbdbdb"
        }
    }
    Loader {
        objectName: "TextInput_border"
        anchors.fill: parent
        source: "qrc:/Nimbi/Skins/TextInput_border.qml"
        onLoaded: item.cornerRadius = Qt.binding(() => skin.cornerRadius)
    }
    Loader {
        id: icon
        objectName: "calendar_icon"
        anchors.centerIn: parent
        // Uniformly scaled to 60 % of the width.
        width: skin.width * 0.6
        height: item && item.implicitWidth > 0 ? width * item.implicitHeight / item.implicitWidth : width
        source: "qrc:/Nimbi/Skins/calendar_icon.qml"
    }
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } }
    ]
}
