// The consignee notices with a stand-in model; --set showSettings=true opens
// the settings panel:
//   snap --qml tools/snap/samples/ConsigneeNoticesScreen.qml --size 480x800 -o notices.png
import QtQuick
import Nimbi.Theme
import Nimbi.Information

InfoDesti {
    id: screen
    property string brand: "PELLA"
    property bool showSettings: false
    onBrandChanged: NimbiIconFactory.currentBrand = brand
    Component.onCompleted: NimbiIconFactory.currentBrand = brand

    property SampleInformation sample: SampleInformation {}
    model: QtObject {
        property string currentTypeInfo: "DEST"
        property var listDestiModel: screen.sample.noticeRows
        property bool isRunningSearchInfoDesti: false
        property bool isNotified: true
        function refreshInfoDesti() {}
    }
    Timer {
        interval: 1; running: true
        onTriggered: {
            if (!screen.showSettings) return
            screen.sm.model = screen.model
            screen.displaySettingsMenu()
        }
    }
}
