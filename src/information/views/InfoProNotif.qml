import QtQuick
import Nimbi.Tracking
import Nimbi.Information
import Nimbi.Shell

// The consignee notices of one shipment of the info pro list, over the info pro
// model (its type is "DEST" when the program starts). The back button and BACK
// return to the list.
ExpeNotifView {
    objectName: "infoProNotif"
    modelName: "InfoProPM"
    listModelName: "listInfoProNotifModel"
    runningName: "isRunningInfoProNotif"
    failedName: "listInfoProNotifFailed"
    backEvent: AppEvents.backFromResultExpe
    settingsMenu: Component { InfoProNotifSettingMenu {} }
    headerTexts: [qsTrId("INFO_PRO_NOTIF_HEADER")]
    itemRenderer: Component { InfoDestiItemRenderer {} }
}
