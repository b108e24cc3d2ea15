// The consignee notices with a sample model; --set showSettings=true opens
// the settings panel:
//   snap --qml tools/snap/samples/ConsigneeNoticesScreen.qml --size 480x800 -o notices.png
import QtQuick
import Nimbi.Samples
import Nimbi.Theme
import Nimbi.Information

InfoDesti {
    id: screen
    property string brand: "PELLA"
    property bool showSettings: false
    onBrandChanged: NimbiIconFactory.currentBrand = brand
    Component.onCompleted: NimbiIconFactory.currentBrand = brand

    property SampleInformation sample: SampleInformation {}
    model: SampleInfoDestiPM { records: screen.sample.notices }
    Timer { interval: 1; running: screen.showSettings; onTriggered: screen.displaySettingsMenu() }
}
