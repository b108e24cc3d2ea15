pragma ComponentBehavior: Bound
import QtQuick
import Nimbi.Tracking
import Nimbi.Shell

// The consignee notices of one current shipment.
ExpeNotifView {
    id: screen
    objectName: "suiviExpeNotif"
    // Handed in by the navigator that makes the screen.
    required property SuiviExpeditionPM model
    typeModel: model
    noticeRows: model.listSuiviNotifModel
    running: model.isRunningSearchExpeNotif
    failed: model.listSuiviNotifFailed
    backEvent: AppEvents.backFromSearchExpe
    settingsMenu: Component { SuiviExpeNotifSettingMenu { model: screen.model } }
    headerTexts: [qsTrId("NOTIF_HEADER_CURRENT"), qsTrId("NOTIF_HEADER_TYPES")]
}
