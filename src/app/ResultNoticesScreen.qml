import QtQuick
import Nimbi.Tracking
import Nimbi.Information
import Nimbi.App

// The notices of one search result, drawn by the information area's notice row.
ExpeResultNotif {
    itemRenderer: Component { InfoDestiItemRenderer {} }
}
