import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Components
import Nimbi.Information

// The settings panel of the consignee notices: the notice type as three radio
// buttons, in step with the screen's bar through the model, and the area's
// notify-me switch.
SettingsMenu {
    id: panel
    objectName: "infoDestiSettingsMenu"
    property QtObject model: null
    property alias notify: notifyBox

    // The radio group: its selected value is a notice type.
    property QtObject radioGrouptypeNotif: QtObject {
        id: group
        objectName: "radioGrouptypeNotif"
        property string selectedValue: ""
    }

    function onTypeInfoChanged() {
        const type = model ? model.currentTypeInfo : ""
        group.selectedValue = ["ALL", "DEST", "EXPE"].indexOf(type) >= 0 ? type : ""
    }
    function _onItemClick(value) {
        group.selectedValue = value
        if (model) model.currentTypeInfo = value
    }

    Text {
        objectName: "typeLabel"
        text: qsTrId("INFO_TYPE_CAPTION")
        font.bold: true
        font.pixelSize: Device.byDensity(26, 20, 13)
    }
    RadioButton {
        id: radioAll
        objectName: "radioAll"
        readonly property string value: "ALL"
        text: qsTrId("INFO_TYPE_ALL")
        autoExclusive: false
        checked: group.selectedValue === value
        // The click's own check is replaced by the group's value again.
        onClicked: { panel._onItemClick(value); checked = Qt.binding(() => group.selectedValue === value) }
    }
    RadioButton {
        id: radioDest
        objectName: "radioDest"
        readonly property string value: "DEST"
        text: qsTrId("INFO_TYPE_DEST")
        autoExclusive: false
        checked: group.selectedValue === value
        // The click's own check is replaced by the group's value again.
        onClicked: { panel._onItemClick(value); checked = Qt.binding(() => group.selectedValue === value) }
    }
    RadioButton {
        id: radioExpe
        objectName: "radioExpe"
        readonly property string value: "EXPE"
        text: qsTrId("INFO_TYPE_EXPE")
        autoExclusive: false
        checked: group.selectedValue === value
        // The click's own check is replaced by the group's value again.
        onClicked: { panel._onItemClick(value); checked = Qt.binding(() => group.selectedValue === value) }
    }
    NotifyCheckBox {
        id: notifyBox
        objectName: "notify"
        model: panel.model
        text: qsTrId("INFO_NOTIFY_DESTI")
    }

    function inject() {
        if (!model && Injection.available) model = Injection.getObject("InfoDestiPM")
    }
    Component.onCompleted: { inject(); onTypeInfoChanged() }
    onModelChanged: onTypeInfoChanged()
    Connections {
        target: Injection
        function onAvailableChanged() { panel.inject() }
    }
    Connections {
        target: panel.model
        function onCurrentTypeInfoChanged() { panel.onTypeInfoChanged() }
    }
}
