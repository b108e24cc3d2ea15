import QtQuick
import Nimbi.Tracking
import Nimbi.Shell

// The consignee notices of one shipment of the search results.
ExpeNotifView {
    objectName: "expeResultNotif"
    modelName: "ExpeditionPM"
    listModelName: "listSuiviNotifModel"
    runningName: "isRunningExpeResultNotif"
    failedName: "listSuiviNotifFailed"
    backEvent: AppEvents.backFromResultExpe
    settingsMenu: Component { ExpeResultNotifSettingMenu {} }
    headerTexts: [qsTrId("NOTIF_HEADER_RESULT")]
}
