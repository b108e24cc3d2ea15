// The notices of one shipment of the search results with a sample model, drawn by the notice row as in the app:
//   snap --qml tools/snap/samples/ResultNoticesScreen.qml --size 480x800 -o result-notices.png
import QtQuick
import Nimbi.Samples
import Nimbi.Theme
import Nimbi.Tracking
import Nimbi.Information

ExpeResultNotif {
    id: screen
    property string brand: "PELLA"
    onBrandChanged: NimbiIconFactory.currentBrand = brand
    Component.onCompleted: NimbiIconFactory.currentBrand = brand

    property SampleInformation sample: SampleInformation {}
    itemRenderer: Component { InfoDestiItemRenderer {} }
    model: SampleExpeditionPM { currentTypeInfo: "DEST"; notices: screen.sample.notices }
}
