import QtQuick
import QtQuick.Window
import Nimbi.Views
import Nimbi.App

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
        infoReseauFirstView: Component { EmptyTabView { viewID: "infoNetworkView"; title: qsTrId("HOME_INFO_NETWORK") } }
        infoDestiFirstView: Component { EmptyTabView { viewID: "infoDestiView"; title: qsTrId("HOME_INFO_DESTI") } }
        infoProFirstView: Component { EmptyTabView { viewID: "infoProView"; title: qsTrId("HOME_INFO_PRO") } }

        areaScreens: ({
        })
    }
}
