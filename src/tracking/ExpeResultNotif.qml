pragma ComponentBehavior: Bound
import QtQuick
import Nimbi.Tracking
import Nimbi.Shell

// The consignee notices of one shipment of the search results.
ExpeNotifView {
    id: screen
    objectName: "expeResultNotif"
    // Handed in by the navigator that makes the screen.
    required property ExpeditionPM model
    typeModel: model
    noticeRows: model.listSuiviNotifModel
    running: model.isRunningExpeResultNotif
    failed: model.listSuiviNotifFailed
    backEvent: AppEvents.backFromResultExpe
    settingsMenu: Component { ExpeResultNotifSettingMenu { model: screen.model } }
    headerTexts: [qsTrId("NOTIF_HEADER_RESULT")]
}
