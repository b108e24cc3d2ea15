// The home screen with a stand-in model, to look at it without a portal:
//   snap --qml tools/snap/samples/HomeScreen.qml --brand TOVAL --set brand=TOVAL -o home.png
import QtQuick
import Nimbi.Theme
import Nimbi.Views

WelcomeView {
    id: screen
    property string brand: "PELLA"
    onBrandChanged: NimbiIconFactory.currentBrand = brand
    Component.onCompleted: NimbiIconFactory.currentBrand = brand

    model: QtObject {
        property string labelNews: "Network news: depots closed on 1 May; pick-ups resume on 2 May."
        property bool isDirectAno: true
        property bool isRunningLogoff: false
        property var buttonHome: ({})
        property var counters: ({ suiviExpeView: 0, infoNetworkView: 2, infoDestiView: 5, infoProView: 3 })
        function updateCounterForView(id) {
            const tile = buttonHome[id]
            if (tile && counters[id] !== undefined) tile.count = counters[id] > 0 ? String(counters[id]) : ""
        }
        function logoff() {}
    }
    Timer {
        interval: 1; running: true
        onTriggered: {
            const tiles = { suiviExpeView: screen.suiviExpeIcon, infoNetworkView: screen.infoReseauIcon,
                            infoDestiView: screen.infoDestiIcon, infoProView: screen.infoProIcon }
            screen.model.buttonHome = tiles
            for (const id in tiles) screen.model.updateCounterForView(id)
        }
    }
}
