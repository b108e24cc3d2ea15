import QtQuick
import Nimbi.Tracking

// The notice type of the notices of an info pro shipment.
ExpeNotifSettingMenu {
    objectName: "infoProNotifSettingMenu"
    modelName: "InfoProPM"
}
