// The home screen with a sample model, to look at it without a portal:
//   snap --qml tools/snap/samples/HomeScreen.qml --brand TOVAL --set brand=TOVAL -o home.png
import QtQuick
import Nimbi.Samples
import Nimbi.Theme
import Nimbi.Views

WelcomeView {
    id: screen
    property string brand: "PELLA"
    onBrandChanged: NimbiIconFactory.currentBrand = brand
    Component.onCompleted: NimbiIconFactory.currentBrand = brand

    model: SampleWelcomePM {
        news: "Network news: depots closed on 1 May; pick-ups resume on 2 May."
        directAnomalies: true
        counts: ({ suiviExpeView: 0, infoNetworkView: 2, infoDestiView: 5, infoProView: 3 })
    }
}
