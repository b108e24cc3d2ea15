import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Components
import Nimbi.Tracking
import Nimbi.Skins

// The settings panel of the current shipments: the shipment kind (all, off-site
// pick-ups, own shipments, returns) and whether new shipments are announced.
// The controls follow the model, which the screen hands in; a pick writes it.
SettingsMenu {
    id: panel
    objectName: "suiviExpeSettingMenu"
    visible: false

    required property SuiviExpeditionPM model
    readonly property real fontSize: Device.byDensity(28, 21, 14)

    // The value of "all shipments": any text that names no kind.
    readonly property string allValue: "ALL"

    ButtonGroup { id: kinds }

    Text {
        objectName: "kindLabel"
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        text: qsTrId("SUIVI_SETTINGS_KIND")
        font.pixelSize: panel.fontSize
        font.bold: true
    }
    NimbiRadioButtonSkin {
        id: affineAll
        objectName: "affineAll"
        readonly property string value: panel.allValue
        ButtonGroup.group: kinds
        text: qsTrId("SUIVI_SETTINGS_ALL")
        font.pixelSize: panel.fontSize
        checked: panel.model ? panel.model.isAffineAll : true
        onClicked: panel.pick(value)
    }
    NimbiRadioButtonSkin {
        id: affineEnl
        objectName: "affineEnl"
        readonly property string value: "ENL"
        ButtonGroup.group: kinds
        text: qsTrId("SUIVI_SETTINGS_ENL")
        font.pixelSize: panel.fontSize
        checked: panel.model ? panel.model.isAffineEnl : false
        onClicked: panel.pick(value)
    }
    NimbiRadioButtonSkin {
        id: affineExp
        objectName: "affineExp"
        readonly property string value: "EXP"
        ButtonGroup.group: kinds
        text: qsTrId("SUIVI_SETTINGS_EXP")
        font.pixelSize: panel.fontSize
        checked: panel.model ? panel.model.isAffineExp : false
        onClicked: panel.pick(value)
    }
    NimbiRadioButtonSkin {
        id: affineRet
        objectName: "affineRet"
        readonly property string value: "RET"
        ButtonGroup.group: kinds
        text: qsTrId("SUIVI_SETTINGS_RET")
        font.pixelSize: panel.fontSize
        checked: panel.model ? panel.model.isAffineRet : false
        onClicked: panel.pick(value)
    }
    NimbiCheckBoxSkin {
        id: notify
        objectName: "notify"
        text: qsTrId("SUIVI_SETTINGS_NOTIFY")
        font.pixelSize: panel.fontSize
        checked: panel.model ? panel.model.isNotified : false
        onClicked: if (panel.model) panel.model.isNotified = checked
    }

    function pick(value) {
        if (model) model.currentAffineValue = value
        syncFromModel()
    }
    // A click breaks the buttons' bindings: the model's flags set them again.
    function syncFromModel() {
        if (!model) return
        affineAll.checked = Qt.binding(() => panel.model.isAffineAll)
        affineEnl.checked = Qt.binding(() => panel.model.isAffineEnl)
        affineExp.checked = Qt.binding(() => panel.model.isAffineExp)
        affineRet.checked = Qt.binding(() => panel.model.isAffineRet)
        notify.checked = Qt.binding(() => panel.model.isNotified)
    }
    Connections {
        target: panel.model
        function onIsNotifiedChanged() { panel.syncFromModel() }
    }
}
