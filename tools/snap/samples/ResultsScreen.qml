// The search results with a stand-in model:
//   snap --qml tools/snap/samples/ResultsScreen.qml --size 480x800 -o results.png
import QtQuick
import Nimbi.Theme
import Nimbi.Tracking

ExpeResult {
    id: screen
    property string brand: "PELLA"
    onBrandChanged: NimbiIconFactory.currentBrand = brand
    Component.onCompleted: NimbiIconFactory.currentBrand = brand

    property SampleShipments sample: SampleShipments {}
    model: QtObject {
        property var listExpe: screen.sample.shipments
        property var listExpeModel: screen.sample.rows
    }
}
