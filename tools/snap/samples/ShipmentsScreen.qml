// The current shipments with a sample model, to look at them without a portal;
// --set panel=true opens the settings panel:
//   snap --qml tools/snap/samples/ShipmentsScreen.qml --size 480x800 -o shipments.png
import QtQuick
import Nimbi.Samples
import Nimbi.Theme
import Nimbi.Tracking

SuiviExpe {
    id: screen
    property string brand: "PELLA"
    onBrandChanged: NimbiIconFactory.currentBrand = brand
    Component.onCompleted: NimbiIconFactory.currentBrand = brand

    property bool panel: false
    Timer { interval: 1; running: screen.panel; onTriggered: screen.displaySettingsMenu() }

    property SampleShipments sample: SampleShipments {}
    model: SampleSuiviExpeditionPM { records: screen.sample.shipments }
}
