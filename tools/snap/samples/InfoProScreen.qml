// The info pro list with a sample model:
//   snap --qml tools/snap/samples/InfoProScreen.qml --size 480x800 -o infopro.png
import QtQuick
import Nimbi.Samples
import Nimbi.Theme
import Nimbi.Information

InfoPro {
    id: screen
    property string brand: "PELLA"
    property bool showSettings: false
    onBrandChanged: NimbiIconFactory.currentBrand = brand
    Component.onCompleted: NimbiIconFactory.currentBrand = brand

    property SampleInformation sample: SampleInformation {}
    model: SampleInfoProPM { records: screen.sample.anomalies }
    Timer {
        interval: 1; running: screen.showSettings
        onTriggered: screen.toggleSettings()
    }
}
