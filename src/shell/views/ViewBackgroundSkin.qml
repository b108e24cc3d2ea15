import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme

// A bordered container's look: a frame rectangle under a face filled with one
// colour, the brand's by default. The states "disabled" (from the start) and
// "normal" change nothing.
Skin {
    id: skin
    property color fillColor: NimbiColorUtils.popUpBoxBgColor

    Rectangle {
        objectName: "frame"
        anchors.fill: parent
        color: "#d0d0d0"
    }
    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        anchors.margins: 1
        color: skin.fillColor
    }
    state: "disabled"
    states: [
        State { name: "disabled" },
        State { name: "normal" }
    ]
}
