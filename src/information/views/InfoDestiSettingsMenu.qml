import QtQuick
import Nimbi.Components
import Nimbi.Tracking
import Nimbi.Information

// The settings panel of the consignee notices: the notice type as three radio
// buttons, in step with the screen's bar through the model, and the area's
// notify-me switch. The screen hands it its model.
ExpeNotifSettingMenu {
    id: panel
    objectName: "infoDestiSettingsMenu"
    required property InfoDestiPM model
    typeModel: model
    property alias notify: notifyBox

    NotifyCheckBox {
        id: notifyBox
        objectName: "notify"
        model: panel.model
        text: qsTrId("INFO_NOTIFY_DESTI")
    }
}
