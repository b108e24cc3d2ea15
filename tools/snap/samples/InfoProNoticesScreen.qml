// The notices of an info pro shipment with a stand-in model:
//   snap --qml tools/snap/samples/InfoProNoticesScreen.qml --size 480x800 -o infopro-notices.png
import QtQuick
import Nimbi.Theme
import Nimbi.Information

InfoProNotif {
    id: screen
    property string brand: "PELLA"
    onBrandChanged: NimbiIconFactory.currentBrand = brand
    Component.onCompleted: NimbiIconFactory.currentBrand = brand

    property SampleInformation sample: SampleInformation {}
    model: QtObject {
        property string currentTypeInfo: "DEST"
        property var listInfoProNotifModel: screen.sample.noticeRows
        property bool isRunningInfoProNotif: false
    }
}
