import QtQuick
import Nimbi.Platform.Ui

// The notice type bar: three segments side by side; the selected one is dark
// grey with a white label.
Skin {
    id: barSkin
    property alias dataGroup: segments
    property Component firstButton: segment
    property Component middleButton: segment
    property Component lastButton: segment

    opacity: state === "disabled" ? 0.5 : 1

    Component {
        id: segment
        SkinButton {
            id: button
            toggle: true
            width: barSkin.width / Math.max(barSkin.hostComponent ? barSkin.hostComponent.count : 1, 1)
            height: barSkin.height
            skin: Component {
                Skin {
                    readonly property bool selected: hostComponent ? hostComponent.selected : false
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 2
                        radius: 2
                        color: parent.selected ? "#4d4d4d" : "#ffffff"
                        border.color: "#4d4d4d"
                    }
                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: parent.hostComponent ? parent.hostComponent.label : ""
                        color: parent.selected ? "#ffffff" : "#4d4d4d"
                        font.pixelSize: Math.max(parent.height * 0.35, 10)
                    }
                }
            }
        }
    }
    Row { id: segments; anchors.fill: parent }
}
