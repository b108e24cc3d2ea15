import QtQuick
import QtQuick.Window
import Nimbi.Views
import Nimbi.App
import Nimbi.Information

// The app's one window: the shell's frame with the areas' screens, the first
// screen of each tab and the screens that navigation pushes by class name.
Window {
    id: window
    objectName: "mainWindow"
    width: 480
    height: 800
    visible: true
    color: "#ffffff"
    title: "Nimbi"

    TabbedViewNavigatorApplicationSkin {
        anchors.fill: parent

        expeFirstView: Component { EmptyTabView { viewID: "suiviExpeView"; title: qsTrId("HOME_MY_EXPEDITIONS") } }
        infoReseauFirstView: Component { InfoReseau {} }
        infoDestiFirstView: Component { InfoDesti {} }
        infoProFirstView: Component { EmptyTabView { viewID: "infoProView"; title: qsTrId("HOME_INFO_PRO") } }

        areaScreens: ({
            "InfoAnomalie": infoAnomalie
        })
        Component { id: infoAnomalie; InfoAnomalie {} }
    }
}
