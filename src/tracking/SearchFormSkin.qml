pragma ComponentBehavior: Bound
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Components
import Nimbi.Tracking
import Nimbi.Skins

// The search form's look: one column of captions and fields, the search button
// in the brand's gradient at the bottom. `lstKind` lists the host's
// consultation kinds and follows them.
Skin {
    id: skin
    // The host as its class, which this skin is the default skin of.
    readonly property SearchForm host: hostComponent as SearchForm

    property alias dateFrom: dateFromField
    property alias dateTo: dateToField
    property alias lstCompte: compteField
    property alias lstKind: kindField
    property alias lstPrestaComm: prestaField
    property alias txtRecepisse: recepisseField
    property alias txtReference: referenceField
    property alias txtDestName: destNameField
    property alias txtDestZipCode: zipField
    property alias txtDestCity: cityField
    property alias labelRecepisse: recepisseLabel
    property alias labelRef1: refLabel
    property alias labelDest: destLabel
    property alias btnSearch: searchButton
    property alias contentGroup: extra

    readonly property real fontSize: Device.byDensity(26, 20, 13)
    readonly property real fieldHeight: Device.byDensity(72, 54, 36)
    readonly property real margin: Device.byDensity(24, 18, 12)

    implicitWidth: 480
    implicitHeight: column.implicitHeight + 2 * margin

    component Caption: Text {
        textFormat: Text.PlainText
        font.pixelSize: skin.fontSize
        font.bold: true
        color: "#4d4d4d"
        width: column.width
        elide: Text.ElideRight
    }
    component Input: NimbiTextInputSkin {
        width: column.width
        height: skin.fieldHeight
        font.pixelSize: skin.fontSize
    }

    Column {
        id: column
        x: skin.margin
        y: skin.margin
        width: skin.width - 2 * skin.margin
        spacing: skin.margin / 2

        Caption { text: qsTrId("SEARCH_ACCOUNT") }
        VersatileComboBox {
            id: compteField
            objectName: "lstCompte"
            width: column.width
            // An account shows its three lines (name, code, service).
            height: Math.max(skin.fieldHeight, implicitHeight)
            prompt: qsTrId("SEARCH_ACCOUNT")
        }
        Caption { text: qsTrId("SEARCH_KIND") }
        VersatileComboBox {
            id: kindField
            objectName: "lstKind"
            width: column.width
            height: skin.fieldHeight
            prompt: qsTrId("SEARCH_KIND")
            dataProvider: skin.host ? skin.host.expeditionKindList : []
        }
        Caption { text: qsTrId("SEARCH_PRESTA") }
        VersatileComboBox {
            id: prestaField
            objectName: "lstPrestaComm"
            width: column.width
            height: skin.fieldHeight
            prompt: qsTrId("SEARCH_PRESTA")
        }
        Caption { text: qsTrId("SEARCH_FROM") }
        VersatileDatePicker { id: dateFromField; objectName: "dateFrom"; width: column.width; height: skin.fieldHeight }
        Caption { text: qsTrId("SEARCH_TO") }
        VersatileDatePicker { id: dateToField; objectName: "dateTo"; width: column.width; height: skin.fieldHeight }
        Caption { id: destLabel; objectName: "labelDest" }
        Input { id: destNameField; objectName: "txtDestName" }
        Caption { text: qsTrId("SEARCH_ZIP") }
        Input { id: zipField; objectName: "txtDestZipCode" }
        Caption { text: qsTrId("SEARCH_CITY") }
        Input { id: cityField; objectName: "txtDestCity" }
        Caption { id: recepisseLabel; objectName: "labelRecepisse" }
        Input { id: recepisseField; objectName: "txtRecepisse" }
        Caption { id: refLabel; objectName: "labelRef1" }
        Input { id: referenceField; objectName: "txtReference" }
        SkinButton {
            id: searchButton
            objectName: "btnSearch"
            width: column.width
            height: skin.fieldHeight
            label: qsTrId("SEARCH_BUTTON")
            skin: Component { BlueButtonSkin {} }
        }
        Item { id: extra; objectName: "contentGroup"; width: column.width; height: childrenRect.height }
    }

    states: [
        State { name: "disabled" },
        State { name: "normal" }
    ]
}
