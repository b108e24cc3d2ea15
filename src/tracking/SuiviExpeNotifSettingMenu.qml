import QtQuick
import Nimbi.Tracking

// The notice type of the current shipment's notices; the screen hands it its
// model.
ExpeNotifSettingMenu {
    objectName: "suiviExpeNotifSettingMenu"
    required property SuiviExpeditionPM model
    typeModel: model
}
