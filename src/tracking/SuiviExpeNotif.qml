import QtQuick
import Nimbi.Tracking

// The consignee notices of one current shipment.
ExpeNotifView {
    objectName: "suiviExpeNotif"
    modelName: "SuiviExpeditionPM"
    listModelName: "listSuiviNotifModel"
    runningName: "isRunningSearchExpeNotif"
    failedName: "listSuiviNotifFailed"
    backEvent: "backFromSearchExpe"
    settingsMenu: Component { SuiviExpeNotifSettingMenu {} }
    headerTexts: [qsTrId("NOTIF_HEADER_CURRENT"), qsTrId("NOTIF_HEADER_TYPES")]
}
