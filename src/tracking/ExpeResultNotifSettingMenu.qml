import QtQuick
import Nimbi.Tracking

// The notice type of the found shipment's notices.
ExpeNotifSettingMenu {
    objectName: "expeResultNotifSettingMenu"
    modelName: "ExpeditionPM"
}
