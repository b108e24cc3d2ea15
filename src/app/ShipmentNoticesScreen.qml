import QtQuick
import Nimbi.Tracking
import Nimbi.Information
import Nimbi.App

// The notices of one current shipment, drawn by the information area's notice row.
SuiviExpeNotif {
    itemRenderer: Component { InfoDestiItemRenderer {} }
}
