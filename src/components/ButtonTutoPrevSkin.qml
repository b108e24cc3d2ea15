import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Skins

// The left-arrow button of a tutorial page: a white frame around the arrow, tinted by the
// button's chromeColor (the label is left out of the tint). At least 21 x 21.
Skin {
    id: skin
    readonly property real minWidth: 21
    readonly property real minHeight: 21
    implicitWidth: Math.max(minWidth, 64)
    implicitHeight: Math.max(minHeight, 64)
    readonly property color chrome: Tint.chromeOf(hostComponent)
    readonly property var colorizeExclusions: ["labelDisplay"]

    Rectangle {
        id: border
        objectName: "border"
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: Tint.apply(Qt.rgba(1, 1, 1, 0.2), skin.chrome)
        border.color: Tint.apply(Qt.rgba(1, 1, 1, 1), skin.chrome)
        border.width: 2
    }
    Item {
        id: arrowGroup
        // Square, whatever the button's proportions.
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.6
        height: width
        Loader { id: arrow; objectName: "arrow"; anchors.fill: parent; source: "qrc:/Nimbi/Skins/arrow_left_tuto.qml" }
    }
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down"; PropertyChanges { target: arrowGroup; opacity: 0.6375 } },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } }
    ]
}
