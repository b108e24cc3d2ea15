import QtQuick
import QtQuick.Window
import Nimbi.Views
import Nimbi.App

// The app's one window: the shell's frame with the areas' screens, the first
// screen of each tab and the screens that navigation pushes by class name.
// They are given by address, so that none of them is compiled before it is
// first shown: the start needs only the frame and the sign-in screen.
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

        expeFirstView: "qrc:/Nimbi/Tracking/SuiviExpe.qml"
        infoReseauFirstView: "qrc:/Nimbi/Information/InfoReseau.qml"
        infoDestiFirstView: "qrc:/Nimbi/Information/InfoDesti.qml"
        infoProFirstView: "qrc:/Nimbi/Information/InfoPro.qml"

        areaScreens: ({
            "SearchFormExpe": "qrc:/Nimbi/Tracking/SearchFormExpe.qml",
            "ExpeResult": "qrc:/Nimbi/Tracking/ExpeResult.qml",
            "SuiviExpeNotif": Qt.resolvedUrl("ShipmentNoticesScreen.qml"),
            "ExpeResultNotif": Qt.resolvedUrl("ResultNoticesScreen.qml"),
            "InfoAnomalie": "qrc:/Nimbi/Information/InfoAnomalie.qml",
            "InfoProNotif": "qrc:/Nimbi/Information/InfoProNotif.qml"
        })
    }
}
