import QtQuick
import Nimbi.Components
import Nimbi.Information

// The settings panel of the info pro area: its notify-me switch. The info pro
// screen shows the same switch in the callout of its gear.
SettingsMenu {
    id: panel
    objectName: "infoProSettingsMenu"
    required property InfoProPM model
    property alias notify: notifyBox

    NotifyCheckBox {
        id: notifyBox
        objectName: "notify"
        model: panel.model
        text: qsTrId("INFO_NOTIFY_PRO")
    }
}
