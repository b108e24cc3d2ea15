import QtQuick
import Nimbi.Tracking
import Nimbi.Information
import Nimbi.Shell

// The consignee notices of one shipment of the info pro list, over the info pro
// model (its type is "DEST" when the program starts). The back button and BACK
// return to the list.
ExpeNotifView {
    id: screen
    objectName: "infoProNotif"
    // Handed in by the navigator that makes the screen.
    required property InfoProPM model
    typeModel: model
    noticeRows: model.listInfoProNotifModel
    running: model.isRunningInfoProNotif
    failed: model.listInfoProNotifFailed
    backEvent: AppEvents.backFromResultExpe
    settingsMenu: Component { InfoProNotifSettingMenu { model: screen.model } }
    headerTexts: [qsTrId("INFO_PRO_NOTIF_HEADER")]
    // Not a bound file: the base's list makes the rows from `itemRenderer` in
    // its own context, which a bound component refuses.
    itemRenderer: Component { InfoDestiItemRenderer {} }
}
