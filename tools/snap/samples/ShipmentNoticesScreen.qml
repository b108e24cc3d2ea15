// The notices of one current shipment with a sample model, drawn by the notice row as in the app:
//   snap --qml tools/snap/samples/ShipmentNoticesScreen.qml --size 480x800 -o notices.png
import QtQuick
import Nimbi.Samples
import Nimbi.Theme
import Nimbi.Tracking
import Nimbi.Information

SuiviExpeNotif {
    id: screen
    property string brand: "PELLA"
    onBrandChanged: NimbiIconFactory.currentBrand = brand
    Component.onCompleted: NimbiIconFactory.currentBrand = brand

    property SampleInformation sample: SampleInformation {}
    itemRenderer: Component { InfoDestiItemRenderer {} }
    model: SampleSuiviExpeditionPM { currentTypeInfo: "DEST"; notices: screen.sample.notices }
}
