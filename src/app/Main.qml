import QtQuick
import QtQuick.Window
import Nimbi.Views
import Nimbi.Tracking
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

        expeFirstView: Component { SuiviExpe {} }
        infoReseauFirstView: Component { InfoReseau {} }
        infoDestiFirstView: Component { InfoDesti {} }
        infoProFirstView: Component { InfoPro {} }

        areaScreens: ({
            "SearchFormExpe": searchFormExpe,
            "ExpeResult": expeResult,
            "SuiviExpeNotif": suiviExpeNotif,
            "ExpeResultNotif": expeResultNotif,
            "InfoAnomalie": infoAnomalie,
            "InfoProNotif": infoProNotif
        })
    }

    Component { id: searchFormExpe; SearchFormExpe {} }
    Component { id: expeResult; ExpeResult {} }
    // The notices of one shipment are drawn by the information area's notice row.
    Component { id: suiviExpeNotif; SuiviExpeNotif { itemRenderer: noticeRow } }
    Component { id: expeResultNotif; ExpeResultNotif { itemRenderer: noticeRow } }
    Component { id: noticeRow; InfoDestiItemRenderer {} }
    Component { id: infoAnomalie; InfoAnomalie {} }
    Component { id: infoProNotif; InfoProNotif {} }
}
