import QtQuick
import Nimbi.Tracking

// The notice type of the found shipment's notices; the screen hands it its
// model.
ExpeNotifSettingMenu {
    objectName: "expeResultNotifSettingMenu"
    required property ExpeditionPM model
    typeModel: model
}
