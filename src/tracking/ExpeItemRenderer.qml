import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Events
import Nimbi.Components
import Nimbi.Tracking
import Nimbi.Shell

// One shipment of a shipment list: receipt number, state, consignee (or the
// relay point's contact), parcel status, town, receipt date and reference, the
// notice counter and, for a shipment that awaits an instruction, the anomaly
// button. A tap on the counter raises the bubbling "goToExpeNotif" (field
// `expe`), a tap on the anomaly button the bubbling "DETAIL_ANO" (field `data`).
//
// In a list, as ExpeListRow declares it: its `data` is the row's record, its
// `itemIndex` the row's place.
//
// Lists reuse their rows: every new record is applied in full by `commit`, so
// nothing of the former shipment stays. Texts from the server are plain text.
Item {
    id: row
    objectName: "expeItemRenderer"

    // The shipment (an Expedition) and the row's place in its list.
    property QtObject data: null
    property int itemIndex: 0
    default property alias content: extra.data

    readonly property color anomalyColor: "#f28920"
    readonly property color validColor: "#199300"
    readonly property color plainColor: "#000000"

    // What the last commit showed (read by the layout below and by tests).
    property bool sepShown: false
    property string numrecep: ""
    property string etat: ""
    property string nom: ""
    property string status: ""
    property string ville: ""
    property string date: ""
    property string localite: ""
    property string ref1: ""
    property bool notifShown: false
    property int notifOk: 0
    property int notifKo: 0
    // "anomaly", "valid" or "plain".
    property string look: "plain"
    property color etatColor: plainColor
    property color statusColor: plainColor
    property color barColor: NimbiColorUtils.buttonBarColor
    property string etatIconSource: ""
    property string anoIconSource: ""

    readonly property var sizes: Device.byDensity(
        { h: 370, gap: 8, ano: 56, etat: 50, font: 30, small: 26, bar: 12, pad: 16 },
        { h: 289, gap: 6, ano: 42, etat: 38, font: 23, small: 20, bar: 9, pad: 12 },
        { h: 208, gap: 5, ano: 28, etat: 25, font: 16, small: 14, bar: 6, pad: 8 })
    readonly property int spacerWidth: 8

    // Out of the scene while far: its parts cost nothing to draw.
    visible: near
    width: ListView.view ? ListView.view.width : implicitWidth
    height: sizes.h
    implicitWidth: 480
    implicitHeight: sizes.h

    // The record's date field as the row shows it.
    function dfDate(value) {
        if (!value || isNaN(value.getTime())) return ""
        return Qt.formatDateTime(value, "dd/MM/yyyy")
    }
    function text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    // In a list view, a row far from what the view shows keeps what it shows
    // until it is scrolled near: a refresh that hands every row of a long list
    // a new record lays out only the rows that can be seen.
    readonly property Item listView: ListView.view
    readonly property bool near: !listView
        || (y + height > listView.contentY - height
            && y < listView.contentY + listView.height + height)
    // The record has changed since the last commit.
    property bool stale: true

    // A near row commits once the model's change has been delivered, before the
    // next frame: a row given several records in one change fills itself once.
    // The row's own timer, not Qt.callLater: a row the view drops meanwhile takes
    // its pending commit with it.
    onDataChanged: {
        stale = true
        if (near) commitSoon.restart()
    }
    Timer {
        id: commitSoon
        interval: 0
        onTriggered: row.commitIfStale()
    }
    onNearChanged: commitIfStale()
    onItemIndexChanged: sepShown = itemIndex !== 0

    function commitIfStale() {
        if (stale && near) commit()
    }

    // Fills the row from its record, every part anew.
    function commit() {
        stale = false
        sepShown = itemIndex !== 0
        const e = data
        if (!e) {
            numrecep = ""; etat = ""; nom = ""; status = ""; ville = ""; date = ""
            localite = ""; ref1 = ""; notifShown = false; notifOk = 0; notifKo = 0
            look = "plain"; etatColor = plainColor; statusColor = plainColor
            barColor = NimbiColorUtils.buttonBarColor
            etatIconSource = ""; anoIconSource = ""
            return
        }
        numrecep = text(e.recepisse)
        etat = text(e.etat)
        nom = e.isTopRelais() ? text(e.nomctc) : text(e.nomdes)
        status = text(e.libelleEtat)
        const pays = text(e.pays)
        ville = text(e.localite) + (pays.length > 0 ? " (" + pays + ")" : "")
        date = dfDate(e.datrcp)
        const nomdes = text(e.nomdes)
        localite = nomdes.length > 0 ? text(e.egedes) + " (" + text(e.cpsdes).trim() + ")" : ""
        ref1 = text(e.reference1)
        notifOk = e.compteurNotifEnvoye > 0 ? e.compteurNotifEnvoye : 0
        notifKo = e.compteurNotifNonEnvoye > 0 ? e.compteurNotifNonEnvoye : 0
        notifShown = e.compteurNotifEnvoye > 0 || e.compteurNotifNonEnvoye > 0
        if (e.instructionADonner) {
            look = "anomaly"
            etatColor = anomalyColor
            statusColor = anomalyColor
            barColor = anomalyColor
        } else if (e.pictoVert) {
            look = "valid"
            etatColor = validColor
            statusColor = plainColor
            barColor = NimbiColorUtils.buttonBarColor
        } else {
            look = "plain"
            etatColor = plainColor
            statusColor = plainColor
            barColor = NimbiColorUtils.buttonBarColor
        }
        // Fresh icons for the new look.
        etatIconSource = ""
        anoIconSource = ""
        etatIconSource = look === "anomaly" ? "qrc:/Nimbi/Skins/icon_ano.qml"
                       : look === "valid" ? "qrc:/Nimbi/Skins/icon_valid.qml" : ""
        anoIconSource = look === "anomaly" ? "qrc:/Nimbi/Skins/icon_ano.qml" : ""
    }

    function openNotices() {
        if (data) EventFlow.dispatchEvent(row, AppEvents.goToExpeNotif, { expe: data }, true)
    }
    function openAnomaly() {
        if (data) EventFlow.dispatchEvent(row, AppEvents.detailAno, { data: data }, true)
    }

    Rectangle { anchors.fill: parent; color: "#ffffff" }

    Rectangle {
        id: buttonBar
        objectName: "buttonBar"
        x: 0
        y: sep.visible ? sep.height : 0
        width: row.sizes.bar
        height: row.height - y
        color: row.barColor
    }

    Column {
        id: stack
        x: buttonBar.width + row.sizes.pad
        width: row.width - x - row.sizes.pad
        spacing: row.sizes.gap

        Rectangle {
            id: sep
            objectName: "sep"
            visible: row.sepShown
            x: -stack.x
            width: row.width
            height: visible ? 1 : 0
            color: "#cccccc"
        }
        // Line 1: receipt number, state icon and state.
        Row {
            width: stack.width
            spacing: 0
            Text {
                id: txtNumrecep
                objectName: "txtNumrecep"
                textFormat: Text.PlainText
                text: row.numrecep
                font.bold: true
                font.pixelSize: row.sizes.font
                color: "#000000"
                anchors.verticalCenter: parent.verticalCenter
            }
            Item { id: recepSpacer; objectName: "recepSpacer"; width: row.spacerWidth; height: 1 }
            Loader {
                id: etatIcon
                objectName: "etatImg"
                source: row.etatIconSource
                visible: row.etatIconSource.length > 0
                width: visible ? row.sizes.etat : 0
                height: row.sizes.etat
                anchors.verticalCenter: parent.verticalCenter
                onLoaded: { item.width = Qt.binding(() => width); item.height = Qt.binding(() => height) }
            }
            Item { width: etatIcon.visible ? row.spacerWidth : 0; height: 1 }
            Text {
                id: txtetat
                objectName: "txtetat"
                textFormat: Text.PlainText
                text: row.etat
                width: Math.max(0, stack.width - txtNumrecep.width - etatIcon.width - 2 * row.spacerWidth)
                elide: Text.ElideRight
                font.bold: true
                font.pixelSize: row.sizes.font
                color: row.etatColor
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        // Line 2: consignee, or the relay point's contact.
        Text {
            id: txtNom
            objectName: "txtNom"
            width: stack.width
            textFormat: Text.PlainText
            text: row.nom
            elide: Text.ElideRight
            font.pixelSize: row.sizes.font
            color: "#000000"
        }
        // Line 3: parcel status.
        Text {
            id: txtStatus
            objectName: "txtStatus"
            width: stack.width
            textFormat: Text.PlainText
            text: row.status
            elide: Text.ElideRight
            font.pixelSize: row.sizes.small
            color: row.statusColor
        }
        // Line 4: town and the consignee's town.
        Row {
            width: stack.width
            spacing: row.spacerWidth
            Text {
                id: txtVille
                objectName: "txtVille"
                width: (stack.width - row.spacerWidth) / 2
                textFormat: Text.PlainText
                text: row.ville
                elide: Text.ElideRight
                font.pixelSize: row.sizes.small
                color: "#333333"
            }
            Text {
                id: txtLocalite
                objectName: "txtLocalite"
                width: (stack.width - row.spacerWidth) / 2
                horizontalAlignment: Text.AlignRight
                textFormat: Text.PlainText
                text: row.localite
                elide: Text.ElideRight
                font.pixelSize: row.sizes.small
                color: "#333333"
            }
        }
        // Line 5: receipt date and reference.
        Row {
            width: stack.width
            spacing: row.spacerWidth
            Text {
                id: txtDate
                objectName: "txtDate"
                textFormat: Text.PlainText
                text: row.date
                font.pixelSize: row.sizes.small
                color: "#333333"
            }
            Text {
                id: txtRef1
                objectName: "txtRef1"
                width: Math.max(0, stack.width - txtDate.width - row.spacerWidth)
                horizontalAlignment: Text.AlignRight
                textFormat: Text.PlainText
                text: row.ref1
                elide: Text.ElideRight
                font.pixelSize: row.sizes.small
                color: "#333333"
            }
        }
        // The actions: notice counter and anomaly button, at the right.
        Column {
            width: stack.width
            Row {
                anchors.right: parent.right
                spacing: 0
                layoutDirection: Qt.LeftToRight
                NotificationButton {
                    id: nbNotif
                    objectName: "nbNotif"
                    visible: row.notifShown
                    nb_notif_ok: row.notifOk
                    nb_notif_ko: row.notifKo
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: row.openNotices()
                }
                Item {
                    id: suiviSpacer
                    objectName: "suiviSpacer"
                    visible: row.look === "anomaly"
                    width: row.spacerWidth
                    height: 1
                }
                Item {
                    id: suiviGroup
                    objectName: "suiviGroup"
                    visible: row.look === "anomaly"
                    width: row.sizes.ano
                    height: row.sizes.ano
                    Loader {
                        id: anoIcon
                        objectName: "anoIcon"
                        anchors.fill: parent
                        source: row.anoIconSource
                        onLoaded: { item.width = Qt.binding(() => width); item.height = Qt.binding(() => height) }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: row.openAnomaly()
                    }
                }
            }
        }
    }

    Item { id: extra }
}
