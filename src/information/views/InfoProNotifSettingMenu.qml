import QtQuick
import Nimbi.Tracking
import Nimbi.Information

// The notice type of the notices of an info pro shipment; the screen hands it
// its model.
ExpeNotifSettingMenu {
    objectName: "infoProNotifSettingMenu"
    required property InfoProPM model
    typeModel: model
}
