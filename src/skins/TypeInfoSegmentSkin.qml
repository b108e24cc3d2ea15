import QtQuick
import Nimbi.Platform.Ui

// What the three segments of the notice type bar share: a fill and a border
// rectangle under the label. The selected segment is dark grey with a white
// label; hover and press change nothing; a disabled segment is drawn at half
// opacity. The button's tint colour (by style) tints the rectangles, never the
// label. The corner radius follows the button's `cornerRadius` style.
Skin {
    id: skin

    // The segment's fill, which the selected states change.
    property color fillColor: normalFillColor
    readonly property color normalFillColor: "#f2f2f2"
    property color labelColor: normalLabelColor
    readonly property color normalLabelColor: "#4d4d4d"
    // Held radius: given to both rectangles whenever the style changes it.
    property real cornerRadius: 2
    readonly property real styleCornerRadius: hostComponent && hostComponent.cornerRadius !== undefined
        ? hostComponent.cornerRadius : cornerRadius
    onStyleCornerRadiusChanged: if (styleCornerRadius !== cornerRadius) cornerRadius = styleCornerRadius
    // Tinting is on from the start; the label keeps its own colour.
    property bool tintEnabled: false
    readonly property color tintColor: tintEnabled && hostComponent && hostComponent.tintColor !== undefined
        ? hostComponent.tintColor : "transparent"
    Component.onCompleted: tintEnabled = true

    property alias fill: fillRect
    property alias border: borderRect
    property alias labelDisplay: labelText

    implicitWidth: Math.max(21, labelText.implicitWidth + 16)
    implicitHeight: Math.max(21, labelText.implicitHeight + 8)

    Rectangle {
        id: fillRect
        objectName: "fill"
        anchors.fill: parent
        radius: skin.cornerRadius
        color: Qt.tint(skin.fillColor, skin.tintColor)
    }
    Rectangle {
        id: borderRect
        objectName: "border"
        anchors.fill: parent
        radius: skin.cornerRadius
        color: "transparent"
        border.color: Qt.tint("#a6a6a6", skin.tintColor)
        border.width: 1
    }
    Text {
        id: labelText
        objectName: "labelDisplay"
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: skin.hostComponent ? skin.hostComponent.label : ""
        color: skin.labelColor
        font.bold: true
        font.pixelSize: Math.max(12, Math.round(skin.height * 0.28))
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } },
        State {
            name: "upAndSelected"
            PropertyChanges { target: skin; fillColor: "#4d4d4d"; labelColor: "#ffffff" }
        },
        State {
            name: "overAndSelected"
            PropertyChanges { target: skin; fillColor: "#4d4d4d"; labelColor: "#ffffff" }
        },
        State {
            name: "downAndSelected"
            PropertyChanges { target: skin; fillColor: "#4d4d4d"; labelColor: "#ffffff" }
        },
        State {
            name: "disabledAndSelected"
            PropertyChanges { target: skin; fillColor: "#4d4d4d"; labelColor: "#ffffff"; opacity: 0.5 }
        }
    ]
}
