// The app's frame with the four list screens (on the sample models of their
// own samples), signed in, with the tutorial open on one area (1 shipments,
// 2 network, 3 notices, 4 info pro):
//   snap --qml tools/snap/samples/TutorialFrame.qml --set area=3 --wait 800 -o notices.png
//   snap --qml tools/snap/samples/TutorialFrame.qml --platform desktop --size 1000x700 \
//        --set area=1 --wait 800 -o shipments-desktop.png
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Components
import Nimbi.Shell
import Nimbi.Views

TabbedViewNavigatorApplicationSkin {
    id: frame
    property int area: 1
    property bool tutorial: true

    // Stand-ins for the sign-in and home screens, which need no picture here.
    component StandIn: NimbiView {
        property string viewID: ""
        function getID() { return viewID }
    }
    Component { id: login; StandIn { viewID: "loginView"; hasMenu: false } }
    Component { id: home; StandIn { viewID: "homeView" } }
    screens: ({ "LoginView": login, "WelcomeView": home })
    loginNavigator.firstView: login
    // The list screens, with the sample models of their own samples.
    expeFirstView: Component { ShipmentsScreen {} }
    infoReseauFirstView: Component { NetworkNewsScreen {} }
    infoDestiFirstView: Component { ConsigneeNoticesScreen {} }
    infoProFirstView: Component { InfoProScreen {} }

    // Once signed in: the area's tab, then its tutorial button.
    Timer {
        interval: 100; running: true
        onTriggered: {
            menu.selectedIndex = frame.area
            tabbedNavigator.selectedIndex = frame.area
            if (frame.tutorial) open.start()
        }
    }
    Timer {
        id: open
        interval: 100
        onTriggered: frame.activeScreen.dispatchApplicationEvent(AppEvents.tutorial)
    }
}
