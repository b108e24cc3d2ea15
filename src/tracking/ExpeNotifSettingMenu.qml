import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Components
import Nimbi.Tracking
import Nimbi.Skins

// The settings panel of a notices screen: the notice type as three radio
// buttons over a model's `currentTypeInfo`. The selected button follows it; a
// pick writes it. The family's members hold their model typed, as their screen
// hands it in, and give it as `typeModel`.
SettingsMenu {
    id: panel
    visible: false

    property QtObject typeModel: null
    readonly property real fontSize: Device.byDensity(28, 21, 14)

    // obsTypeInfo: the model's type onto the group, when the model comes and at
    // every change; a type no button carries leaves none selected.
    onTypeModelChanged: onTypeInfoChanged()
    Component.onCompleted: onTypeInfoChanged()
    Connections {
        target: panel.typeModel
        function onCurrentTypeInfoChanged() { panel.onTypeInfoChanged() }
    }
    function onTypeInfoChanged() {
        if (!typeModel) return
        const type = typeModel.currentTypeInfo
        for (const b of [typeAll, typeDest, typeExpe]) b.checked = b.value === type
    }
    function _onItemClick(value) {
        if (typeModel) typeModel.currentTypeInfo = String(value)
        onTypeInfoChanged()
    }

    ButtonGroup { id: radioGrouptypeNotif; objectName: "radioGrouptypeNotif" }

    Text {
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        text: qsTrId("NOTIF_SETTINGS_TYPE")
        font.pixelSize: panel.fontSize
        font.bold: true
    }
    NimbiRadioButtonSkin {
        id: typeAll
        objectName: "typeAll"
        readonly property string value: "ALL"
        ButtonGroup.group: radioGrouptypeNotif
        text: qsTrId("NOTIF_TYPE_ALL")
        font.pixelSize: panel.fontSize
        onClicked: panel._onItemClick(value)
    }
    NimbiRadioButtonSkin {
        id: typeDest
        objectName: "typeDest"
        readonly property string value: "DEST"
        ButtonGroup.group: radioGrouptypeNotif
        text: qsTrId("NOTIF_TYPE_DEST")
        font.pixelSize: panel.fontSize
        onClicked: panel._onItemClick(value)
    }
    NimbiRadioButtonSkin {
        id: typeExpe
        objectName: "typeExpe"
        readonly property string value: "EXPE"
        ButtonGroup.group: radioGrouptypeNotif
        text: qsTrId("NOTIF_TYPE_EXPE")
        font.pixelSize: panel.fontSize
        onClicked: panel._onItemClick(value)
    }
}
