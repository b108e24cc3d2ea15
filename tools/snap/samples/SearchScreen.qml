// The shipment search with a sample model and the demo user's lists:
//   snap --qml tools/snap/samples/SearchScreen.qml --size 480x800 -o search.png
import QtQuick
import Nimbi.Samples
import Nimbi.Theme
import Nimbi.Tracking

SearchFormExpe {
    id: screen
    property string brand: "PELLA"
    onBrandChanged: NimbiIconFactory.currentBrand = brand

    model: SampleExpeditionPM {}
    readonly property var accounts: [
        { label: qsTrId("EXPE_SEARCH_ACCOUNT_ALL") },
        { label: "TRANSPORTS AUBRAC LYON\n0012345\nAgence de Lyon" }
    ]
    readonly property var kinds: [
        { label: qsTrId("EXPE_SEARCH_CONSULT_ALL") }, { label: qsTrId("EXPE_SEARCH_CONSULT_PENDING") }
    ]
    readonly property var services: [
        { label: qsTrId("EXPE_SEARCH_PRESTA_KIND_ALL") }, { label: "Messagerie" }
    ]
    Component.onCompleted: {
        NimbiIconFactory.currentBrand = brand
        const skin = form.skinItem
        for (const field of [skin.lstCompte, skin.lstKind, skin.lstPrestaComm]) field.labelField = "label"
        skin.lstCompte.dataProvider = accounts
        skin.lstCompte.selectedIndex = 1
        skin.lstKind.dataProvider = kinds
        skin.lstKind.selectedIndex = 0
        skin.lstPrestaComm.dataProvider = services
        skin.lstPrestaComm.selectedIndex = 0
        skin.labelDest.text = qsTrId("EXPE_SEARCH_DEST")
        skin.labelRecepisse.text = qsTrId("EXPE_SEARCH_RECEPISSE")
        skin.labelRef1.text = qsTrId("EXPE_SEARCH_REFERENCE")
        skin.dateFrom.date = new Date(new Date().getTime() - 7 * 24 * 3600 * 1000)
        skin.dateTo.date = new Date()
        skin.txtRecepisse.text = "41000137"
    }
}
