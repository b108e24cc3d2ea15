// The search results with a sample model:
//   snap --qml tools/snap/samples/ResultsScreen.qml --size 480x800 -o results.png
import QtQuick
import Nimbi.Samples
import Nimbi.Theme
import Nimbi.Tracking

ExpeResult {
    id: screen
    property string brand: "PELLA"
    onBrandChanged: NimbiIconFactory.currentBrand = brand
    Component.onCompleted: NimbiIconFactory.currentBrand = brand

    property SampleShipments sample: SampleShipments {}
    model: SampleExpeditionPM { records: screen.sample.shipments }
}
