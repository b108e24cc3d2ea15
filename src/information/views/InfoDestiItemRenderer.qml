import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Events
import Nimbi.I18n
import Nimbi.Information
import Nimbi.Shell

// One consignee notice (an InformationDestinataire) of a notice list: a status
// icon, the date it went out, the sentence of its notice code and channel
// filled with its values and, for an e-mail that did not go out, the address it
// was meant for. Green separator and tick for a notice that went out; red
// separator, red date with the not-sent mark and an exclamation otherwise.
//
// Everything the row shows follows the item it is given, so a row the list
// reuses shows only its new notice; a notice without a sentence for its code or
// channel, or no notice at all, leaves nothing of what the row showed before.
Rectangle {
    id: row
    objectName: "infoDestiItemRenderer"

    // The notice, as the list hands it over.
    property QtObject data: null
    // Children declared below go into the row itself; `data` is the item.
    default property alias content: extra.data

    readonly property QtObject notice: InfoFormat.isInformationDestinataire(data) ? data : null
    readonly property string channel: notice ? notice.typeEnvoi.trim() : ""
    readonly property string code: notice ? notice.typeNotification.trim() : ""
    readonly property bool sent: notice ? notice.isSent : false

    // The date formats of the notice date and of the departure date in the sentence.
    property string dfDate: "dd/MM/yyyy HH:mm"
    property string dfcDate: "dd/MM/yyyy"

    property alias imageStatus: status
    property alias labelDate: date
    property alias labelLibelle: libelle
    property alias labelEmail: email
    readonly property color sepColor: !notice ? "transparent" : (sent ? "#199300" : "#bd1717")

    // The key of the sentence, empty for a code none of the five.
    function sentenceKey(code, channel) {
        if (["PID", "POD", "POR", "DAN", "DAR"].indexOf(code) < 0) return ""
        return "INFO_DESTI_" + code + "_LIBELLE_" + (channel === "S" ? "SMS" : "EMAIL")
    }
    function sentence(n, key) {
        if (!n || key === "") return ""
        const params = [n.nomClientDepart]
        if (code === "PID" || code === "POD" || code === "POR")
            params.push(n.recepisse, InfoFormat.formatDate(n.dateDepart, dfcDate))
        return ResourceManager.getString(key, params)
    }

    color: "#ffffff"
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: 320
    height: notice ? Device.byDensity(200, 150, 90) : Device.byDensity(60, 45, 30)

    readonly property real margin: Device.byDensity(20, 15, 10)

    Rectangle {
        id: separator
        objectName: "separator"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Device.byDensity(6, 4, 3)
        color: row.sepColor
    }
    Loader {
        id: status
        objectName: "imageStatus"
        x: row.margin / 2
        y: Device.byDensity(18, 13, 8)
        width: Device.byDensity(40, 30, 20)
        height: width
        source: !row.notice ? "" : row.sent ? "qrc:/Nimbi/Skins/icon_valid.qml"
                                            : "qrc:/Nimbi/Skins/icon_ano_exclamation.qml"
        // The icon fills its holder.
        onLoaded: { item.width = Qt.binding(() => status.width); item.height = Qt.binding(() => status.height) }
    }
    Text {
        id: date
        objectName: "labelDate"
        x: Device.byDensity(60, 50, 28)
        y: Device.byDensity(18, 13, 8)
        width: row.width - x - row.margin
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: row.sent ? "#333333" : "#bd1717"
        font.pixelSize: Device.byDensity(26, 20, 13)
        text: {
            if (!row.notice) return ""
            const when = InfoFormat.formatDate(row.notice.date, row.dfDate)
            if (row.sent) return when
            return [when, qsTrId("INFO_DESTI_NON_SENT")].filter((s) => s.length > 0).join(" - ")
        }
    }
    Text {
        id: libelle
        objectName: "labelLibelle"
        x: Device.byDensity(60, 50, 28)
        y: row.notice ? Device.byDensity(60, 45, 30) : Device.byDensity(20, 15, 10)
        width: row.width - x - row.margin
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: "#333333"
        font.pixelSize: Device.byDensity(26, 20, 13)
        text: row.notice ? (ResourceManager.locale, row.sentence(row.notice, row.sentenceKey(row.code, row.channel)))
                         : qsTrId("INFO_NO_DATA")
    }
    Text {
        id: email
        objectName: "labelEmail"
        x: libelle.x
        anchors.bottom: separator.top
        anchors.bottomMargin: Device.byDensity(8, 6, 4)
        width: libelle.width
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: "#666666"
        font.pixelSize: Device.byDensity(24, 18, 12)
        text: row.notice && !row.sent && row.channel === "E" ? row.notice.adresseMail : ""
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: EventFlow.dispatchEvent(row, AppEvents.infoDestiItemClick, { infoDesti: row.notice }, true)
    }
    Item { id: extra }
}
