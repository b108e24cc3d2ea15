import QtQuick
import Nimbi.Components
import Nimbi.Tracking
import Nimbi.Information

// The settings panel of the consignee notices: the notice type as three radio
// buttons, in step with the screen's bar through the model, and the area's
// notify-me switch.
ExpeNotifSettingMenu {
    id: panel
    objectName: "infoDestiSettingsMenu"
    modelName: "InfoDestiPM"
    property alias notify: notifyBox

    NotifyCheckBox {
        id: notifyBox
        objectName: "notify"
        model: panel.model
        text: qsTrId("INFO_NOTIFY_DESTI")
    }

    // The panel is made with the tab's first screen, which can come before the
    // container: it takes its model once there is one.
    Connections {
        target: Injection
        function onAvailableChanged() { panel.inject() }
    }
}
