import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Information

// One network information message of the list: its title over its text. The
// server's markup is shown through the app's own filter, so that only simple
// formatting is kept and nothing is ever loaded; the tooltip shows the same
// words without their markup, as plain text. An item of code -1 stands for "no information". The
// separator line follows the row's index: every row but the first has one.
// Rows take no taps.
Rectangle {
    id: row
    objectName: "infoReseauItemRenderer"

    // The message (an InformationReseau), as the list hands it over.
    property QtObject data: null
    // Children declared below go into the row itself; `data` is the item.
    default property alias content: extra.data
    // The row's index in the list.
    property int itemIndex: 0

    readonly property QtObject message: InfoFormat.isInformationReseau(data) ? data : null
    readonly property bool isPlaceholder: message !== null && message.codeInformation === -1
    readonly property string rawText: message && !isPlaceholder ? message.texte : ""

    property alias labelTitre: titre
    property alias labelLibelle: libelle
    property alias sep: separator

    color: "#ffffff"
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: 320
    height: isPlaceholder || !message ? Device.byDensity(60, 45, 30) : Device.byDensity(280, 210, 140)
    clip: true

    readonly property real margin: Device.byDensity(20, 15, 10)

    Rectangle {
        id: separator
        objectName: "sep"
        visible: row.itemIndex > 0
        width: parent.width
        height: 1
        color: "#cccccc"
    }
    Text {
        id: titre
        objectName: "labelTitre"
        x: row.margin
        y: Device.byDensity(20, 15, 10)
        width: row.width - 2 * row.margin
        visible: !row.isPlaceholder
        text: row.message && !row.isPlaceholder ? row.message.titre : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.bold: true
        font.pixelSize: Device.byDensity(30, 22, 15)
        color: "#333333"
    }
    Text {
        id: libelle
        objectName: "labelLibelle"
        x: row.margin
        y: row.isPlaceholder || !row.message ? Device.byDensity(20, 15, 10) : Device.byDensity(60, 45, 30)
        width: row.width - 2 * row.margin
        height: row.height - y - row.margin / 2
        clip: true
        wrapMode: Text.Wrap
        textFormat: row.isPlaceholder || !row.message ? Text.PlainText : Text.RichText
        text: row.isPlaceholder || !row.message ? qsTrId("INFO_NO_DATA")
                                                : HtmlSanitizer.sanitize(row.rawText)
        font.pixelSize: Device.byDensity(26, 20, 13)
        color: "#333333"

        // The text's words without their markup, where there is a mouse.
        readonly property string tooltipText: HtmlSanitizer.toPlainText(row.rawText)
        HoverHandler { id: hover; enabled: libelle.tooltipText.length > 0 }
        ToolTip {
            id: tip
            objectName: "tooltip"
            visible: hover.hovered
            delay: 600
            contentItem: Text {
                text: libelle.tooltipText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
        }
    }
    Item { id: extra }
}
