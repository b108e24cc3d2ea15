pragma ComponentBehavior: Bound
import QtQuick
import Nimbi.Platform.Ui
import "Tint.js" as Tint

// The map button of the anomaly detail: a small desktop-style push button
// (shadow, grey face, lowlight and highlight, a highlight stroke that turns
// into two inner dark strokes while pressed, a border) showing the map icon.
// The drawing is tinted by the host's chromeColor; the label is left out of
// the tint (and not shown). The corners follow the host's cornerRadius.
Skin {
    id: skin
    // The host as its class: this skin is a push button's.
    readonly property SkinButton host: hostComponent as SkinButton

    property alias labelDisplay: label
    // Parts that the tint leaves alone.
    readonly property var colorizeExclusions: ["labelDisplay"]

    readonly property color chrome: Tint.chromeOf(hostComponent)
    // Kept in step with the host's corner radius (2 until the host gives one).
    readonly property real cornerRadius: hostComponent && hostComponent.cornerRadius !== undefined
                                         ? hostComponent.cornerRadius : 2
    readonly property real minWidth: 21
    readonly property real minHeight: 21
    implicitWidth: minWidth
    implicitHeight: minHeight

    function tint(c) { return Tint.apply(c, chrome) }

    // Created the first time a state needs them.
    property Item highlightStroke: null
    property Item hldownstroke1: null
    property Item hldownstroke2: null
    readonly property bool pressed: state === "down"
    onPressedChanged: makeStrokes()
    Component.onCompleted: makeStrokes()
    function makeStrokes() {
        if (pressed) {
            if (!hldownstroke1) hldownstroke1 = downStroke1.createObject(strokes)
            if (!hldownstroke2) hldownstroke2 = downStroke2.createObject(strokes)
        } else if (!highlightStroke) {
            highlightStroke = highlightStrokeFactory.createObject(strokes)
        }
    }

    Rectangle {
        id: shadow
        objectName: "shadow"
        anchors.fill: parent
        anchors.margins: -1
        radius: skin.cornerRadius + 1
        property real topAlpha: 0.01
        property real bottomAlpha: 0.07
        property color base: "#000000"
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(shadow.base.r, shadow.base.g, shadow.base.b, shadow.topAlpha) }
            GradientStop { position: 1; color: Qt.rgba(shadow.base.r, shadow.base.g, shadow.base.b, shadow.bottomAlpha) }
        }
    }
    Rectangle {
        id: fill
        objectName: "fill"
        anchors.fill: parent
        anchors.margins: 1
        radius: skin.cornerRadius
        property color topColor: "#ffffff"
        property color bottomColor: "#d8d8d8"
        gradient: Gradient {
            GradientStop { position: 0; color: skin.tint(fill.topColor) }
            GradientStop { position: 1; color: skin.tint(fill.bottomColor) }
        }
    }
    Rectangle {
        id: lowlight
        objectName: "lowlight"
        anchors.fill: fill
        radius: skin.cornerRadius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.0099) }
            GradientStop { position: 0.52; color: Qt.rgba(0, 0, 0, 0.0099) }
            GradientStop { position: 0.5201; color: Qt.rgba(0, 0, 0, 0.0627) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.0099) }
        }
    }
    Rectangle {
        id: highlight
        objectName: "highlight"
        anchors.fill: fill
        radius: skin.cornerRadius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.33) }
            GradientStop { position: 0.48; color: Qt.rgba(1, 1, 1, 0.33) }
            GradientStop { position: 0.4801; color: Qt.rgba(1, 1, 1, 0) }
        }
    }
    Item {
        id: strokes
        anchors.fill: parent
    }
    Component {
        id: highlightStrokeFactory
        Rectangle {
            objectName: "highlightStroke"
            anchors.fill: parent
            anchors.margins: 1
            radius: skin.cornerRadius
            color: "transparent"
            border.color: skin.tint(Qt.rgba(0.92, 0.92, 0.92, 1))
            visible: !skin.pressed
            opacity: skin.state === "over" ? 0.22 : 1
        }
    }
    Component {
        id: downStroke1
        Rectangle {
            objectName: "hldownstroke1"
            anchors.fill: parent
            anchors.margins: 1
            radius: skin.cornerRadius
            color: "transparent"
            border.color: Qt.rgba(0, 0, 0, 0.2)
            visible: skin.pressed
        }
    }
    Component {
        id: downStroke2
        Rectangle {
            objectName: "hldownstroke2"
            anchors.fill: parent
            anchors.margins: 2
            radius: Math.max(0, skin.cornerRadius - 1)
            color: "transparent"
            border.color: Qt.rgba(0, 0, 0, 0.07)
            visible: skin.pressed
        }
    }
    Rectangle {
        id: border
        objectName: "border"
        anchors.fill: parent
        radius: skin.cornerRadius
        color: "transparent"
        // The border's two stops (top, bottom) blend along its sides.
        property real topAlpha: 0.5625
        property real bottomAlpha: 0.75
        border.color: skin.tint(Qt.rgba(0, 0, 0, (topAlpha + bottomAlpha) / 2))
        Rectangle {
            // The bottom edge in its own stop.
            x: skin.cornerRadius
            width: parent.width - 2 * skin.cornerRadius
            y: parent.height - 1
            height: 1
            color: skin.tint(Qt.rgba(0, 0, 0, border.bottomAlpha))
        }
    }
    Loader {
        id: icon
        objectName: "icon_map"
        anchors.centerIn: parent
        width: 16
        height: 16
        source: "qrc:/Nimbi/Skins/icon_map.qml"
    }
    Text {
        id: label
        objectName: "labelDisplay"
        textFormat: Text.PlainText
        visible: false
        text: skin.host ? skin.host.label : ""
    }
    states: [
        State { name: "up" },
        State {
            name: "over"
            PropertyChanges { target: fill; topColor: "#bbbdbd"; bottomColor: "#9fa0a1" }
            PropertyChanges { target: highlight; opacity: 0.22 }
        },
        State {
            name: "down"
            PropertyChanges { target: shadow; base: "#ffffff"; topAlpha: 0; bottomAlpha: 0.5 }
            PropertyChanges { target: fill; topColor: "#aaaaaa"; bottomColor: "#929496" }
            PropertyChanges { target: highlight; opacity: 0.12 }
            PropertyChanges { target: border; topAlpha: 0.6375; bottomAlpha: 0.85 }
        },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } }
    ]
}
