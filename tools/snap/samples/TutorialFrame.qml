// The app's frame with stand-ins for the four list screens (their action-bar
// buttons as the real ones have them), signed in, with the tutorial open on
// one area (1 shipments, 2 network, 3 notices, 4 info pro):
//   snap --qml tools/snap/samples/TutorialFrame.qml --set area=3 --wait 800 -o notices.png
//   snap --qml tools/snap/samples/TutorialFrame.qml --platform desktop --size 1000x700 \
//        --set area=1 --wait 800 -o shipments-desktop.png
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Components
import Nimbi.Views

TabbedViewNavigatorApplicationSkin {
    id: frame
    property int area: 1
    property bool tutorial: true

    component StandIn: NimbiView {
        id: screen
        property string viewID: ""
        property bool search: false
        function getID() { return viewID }
        actionContent: search ? [tuto, searchButton] : [tuto, settingsButton]
        TutoButton { id: tuto; onClicked: screen.dispatchApplicationEvent("tutorial") }
        SearchButton { id: searchButton }
        SettingsButton { id: settingsButton }
        ListView {
            anchors.fill: parent
            model: 12
            delegate: Rectangle {
                width: ListView.view.width
                height: 64
                color: index % 2 ? "#f3f5f7" : "#ffffff"
                Text {
                    x: 14; anchors.verticalCenter: parent.verticalCenter
                    text: screen.title + " " + (index + 1)
                    color: "#333333"; font.pixelSize: 16
                }
            }
        }
    }
    Component { id: login; StandIn { viewID: "loginView"; hasMenu: false; actionContent: [] } }
    Component { id: home; StandIn { viewID: "homeView"; title: "Home"; actionContent: [] } }
    screens: ({ "LoginView": login, "WelcomeView": home })
    loginNavigator.firstView: login
    expeFirstView: Component { StandIn {
        viewID: "suiviExpeView"; title: qsTrId("HOME_MY_EXPEDITIONS"); search: true
        tutoSkin: Component { TutorialSuiviExpeView {} }
        tutoskinDesktop: Component { TutorialSuiviExpeDesktopView {} } } }
    infoReseauFirstView: Component { StandIn {
        viewID: "infoNetworkView"; title: qsTrId("HOME_INFO_NETWORK")
        tutoSkin: Component { TutorialInfoReseauView {} }
        tutoskinDesktop: Component { TutorialInfoReseauDesktopView {} } } }
    infoDestiFirstView: Component { StandIn {
        viewID: "infoDestiView"; title: qsTrId("HOME_INFO_DESTI")
        tutoSkin: Component { TutorialInfoDestiView {} }
        tutoskinDesktop: Component { TutorialInfoDestiDesktopView {} } } }
    infoProFirstView: Component { StandIn {
        viewID: "infoProView"; title: qsTrId("HOME_INFO_PRO")
        tutoSkin: Component { TutorialInfoProView {} }
        tutoskinDesktop: Component { TutorialInfoProDesktopView {} } } }

    // Once signed in: the area's tab, then its tutorial button.
    Timer {
        interval: 100; running: true
        onTriggered: {
            menu.selectedIndex = Device.isMobile ? frame.area : frame.area - 1
            tabbedNavigator.selectedIndex = frame.area
            if (frame.tutorial) open.start()
        }
    }
    Timer {
        id: open
        interval: 100
        onTriggered: frame.activeScreen.dispatchApplicationEvent("tutorial")
    }
}
