import QtQuick
import Nimbi.Components
import Nimbi.Information

// The settings panel of the network information area: its notify-me switch.
SettingsMenu {
    id: panel
    objectName: "infoReseauSettingsMenu"
    required property InfoReseauPM model
    property alias notify: notifyBox

    NotifyCheckBox {
        id: notifyBox
        objectName: "notify"
        model: panel.model
        text: qsTrId("INFO_NOTIFY_RESEAU")
    }
}
