// The notices of an info pro shipment with a sample model:
//   snap --qml tools/snap/samples/InfoProNoticesScreen.qml --size 480x800 -o infopro-notices.png
import QtQuick
import Nimbi.Samples
import Nimbi.Theme
import Nimbi.Information

InfoProNotif {
    id: screen
    property string brand: "PELLA"
    onBrandChanged: NimbiIconFactory.currentBrand = brand
    Component.onCompleted: NimbiIconFactory.currentBrand = brand

    property SampleInformation sample: SampleInformation {}
    model: SampleInfoProPM { notices: screen.sample.notices }
}
