import QtQuick
import Nimbi.Platform.Ui

// The three-segment bar that chooses the notice type of a notice list. The
// screen keeps it in step with its model: selectType() shows the model's type
// (no signal), typeChosen() tells the user's pick.
ButtonBarHost {
    id: bar
    objectName: "buttonBar"

    readonly property var infoAll: ({ label: qsTrId("INFO_TYPE_ALL"), type: "ALL" })
    readonly property var infoDestinataire: ({ label: qsTrId("INFO_TYPE_DEST"), type: "DEST" })
    readonly property var infoExpediteur: ({ label: qsTrId("INFO_TYPE_EXPE"), type: "EXPE" })
    readonly property var types: ["ALL", "DEST", "EXPE"]

    // The user's pick, as a notice type.
    signal typeChosen(string type)

    height: Device.byDensity(80, 60, 40)
    dataProvider: [infoAll, infoDestinataire, infoExpediteur]

    // The type the selected segment stands for; empty with none selected.
    readonly property string selectedType: selectedIndex >= 0 ? types[selectedIndex] : ""

    // Selects the segment of `type`; any other value leaves the selection.
    function selectType(type) {
        const index = types.indexOf(type)
        if (index >= 0) selectedIndex = index
    }

    onChange: if (selectedIndex >= 0) typeChosen(types[selectedIndex])

    skin: Component {
        Skin {
            id: barSkin
            property alias dataGroup: segments
            property Component middleButton: segment
            Row {
                id: segments
                objectName: "dataGroup"
                anchors.fill: parent
            }
            Component {
                id: segment
                SkinButton {
                    toggle: true
                    width: barSkin.width / 3
                    height: barSkin.height
                    skin: Component {
                        Skin {
                            Rectangle {
                                anchors.fill: parent
                                color: hostComponent.selected ? "#4d4d4d" : "#ffffff"
                                border.color: "#4d4d4d"
                                radius: 2
                            }
                            Text {
                                anchors.centerIn: parent
                                width: parent.width - 8
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                text: hostComponent.label
                                color: hostComponent.selected ? "#ffffff" : "#4d4d4d"
                                font.pixelSize: Math.max(11, parent.height * 0.35)
                            }
                        }
                    }
                }
            }
        }
    }
}
