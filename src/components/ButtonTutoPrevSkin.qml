import QtQuick
import Nimbi.Platform.Ui

// The left-arrow button of a tutorial page: a white frame around the arrow.
Skin {
    id: skin
    implicitWidth: 64
    implicitHeight: 64

    Rectangle {
        id: border
        objectName: "border"
        anchors.fill: parent
        radius: width / 2
        color: "#33ffffff"
        border.color: "#ffffff"
        border.width: 2
    }
    Item {
        id: arrowGroup
        anchors.fill: parent
        anchors.margins: parent.width * 0.2
        Loader { id: arrow; objectName: "arrow"; anchors.fill: parent; source: "qrc:/Nimbi/Skins/arrow_left_tuto.qml" }
    }
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down"; PropertyChanges { target: arrowGroup; opacity: 0.6375 } },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } }
    ]
}
