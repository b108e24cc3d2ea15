import QtQuick
import Nimbi.Platform.Ui

// The three-segment bar that chooses the notice type of a notice list. The
// screen keeps it in step with its model: selectType() shows the model's type
// (no signal), typeChosen() tells the user's pick.
ButtonBarHost {
    id: bar
    objectName: "buttonBar"

    readonly property var infoAll: ({ label: qsTrId("NOTIF_TYPE_ALL"), type: "ALL" })
    readonly property var infoDestinataire: ({ label: qsTrId("NOTIF_TYPE_DEST"), type: "DEST" })
    readonly property var infoExpediteur: ({ label: qsTrId("NOTIF_TYPE_EXPE"), type: "EXPE" })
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

    // The look of the notice screens' type bars, by style.
    styleName: "typeInfoBar"
}
