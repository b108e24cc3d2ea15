import QtQuick
import Nimbi.Tracking

// The notice type of the current shipment's notices.
ExpeNotifSettingMenu {
    objectName: "suiviExpeNotifSettingMenu"
    modelName: "SuiviExpeditionPM"
}
