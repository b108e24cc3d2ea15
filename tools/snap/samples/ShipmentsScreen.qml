// The current shipments with a stand-in model, to look at them without a portal;
// --set panel=true opens the settings panel:
//   snap --qml tools/snap/samples/ShipmentsScreen.qml --size 480x800 -o shipments.png
import QtQuick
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
    model: QtObject {
        property var listExpeEnCours: screen.sample.shipments
        property var listExpeEnCoursModel: screen.sample.rows
        property bool isRunningSearchExpeditionsEnCours: false
        property string currentAffineValue: ""
        property bool isAffineAll: true
        property bool isAffineEnl: false
        property bool isAffineExp: false
        property bool isAffineRet: false
        property bool isNotified: false
        function searchExpeditionsEnCours() {}
    }
}
