// The network news with a sample model (the last message carries hostile
// markup, shown without it); --set showSettings=true opens the gear's callout:
//   snap --qml tools/snap/samples/NetworkNewsScreen.qml --size 480x800 -o news.png
import QtQuick
import Nimbi.Samples
import Nimbi.Theme
import Nimbi.Information

InfoReseau {
    id: screen
    property string brand: "PELLA"
    property bool showSettings: false
    onBrandChanged: NimbiIconFactory.currentBrand = brand
    Component.onCompleted: NimbiIconFactory.currentBrand = brand

    property SampleInformation sample: SampleInformation {}
    model: SampleInfoReseauPM { records: screen.sample.news }
    Timer {
        interval: 1; running: screen.showSettings
        onTriggered: screen.toggleSettings()
    }
}
