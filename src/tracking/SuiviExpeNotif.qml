import QtQuick
import Nimbi.Tracking
import Nimbi.Shell

// The consignee notices of one current shipment.
ExpeNotifView {
    objectName: "suiviExpeNotif"
    modelName: "SuiviExpeditionPM"
    listModelName: "listSuiviNotifModel"
    runningName: "isRunningSearchExpeNotif"
    failedName: "listSuiviNotifFailed"
    backEvent: AppEvents.backFromSearchExpe
    settingsMenu: Component { SuiviExpeNotifSettingMenu {} }
    headerTexts: [qsTrId("NOTIF_HEADER_CURRENT"), qsTrId("NOTIF_HEADER_TYPES")]
}
