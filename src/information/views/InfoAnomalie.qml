import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Components
import Nimbi.Skins
import Nimbi.Information
import Nimbi.Shell

// The anomaly of one shipment, pushed with that shipment as the screen data:
// its receipt number as the title, the date, the status and the state in the
// anomaly colour, the observation when there is one, the consignee's name and
// delivery address, and a button that opens the address on the map service
// (disabled without an address; a notice says so when no browser opens it).
// Data that is not a shipment is ignored. What is shown is taken from the
// shipment when it is given (the frame hands the screen a copy of the row's
// record, which lives as long as the screen).
NimbiView {
    id: screen
    objectName: "infoAnomalieView"

    // The shipment shown (an Expedition).
    property QtObject _data: null
    property string dfDate: "dd/MM/yyyy"
    property int _paddingGroup: Device.byDensity(16, 12, 8)
    readonly property color anomalyColour: "#f28920"
    // The shipment's values as the last commit took them (none before).
    property bool taken: false
    property string recepisse: ""
    property string receiptDate: ""
    property string libelleEtat: ""
    property string etatText: ""
    property string observation: ""
    property string dateRetour: ""
    property string consignee: ""
    property string address: ""
    readonly property bool hasObservation: observation.trim().length > 0
    // Where the map button leads: empty without an address.
    readonly property string mapUrl: InfoFormat.mapUrl(address)

    property alias btnBack: back
    property alias mainGroup: group
    property alias anomalieIcon: icon
    property alias dateLabel: date
    property alias statusLabel: status
    property alias etatLabel: etat
    property alias obserLabel: obser
    property alias obserSpacer: obserSpace
    property alias infoDateLabel: infoDate
    property alias infoInstLabel: infoInst
    property alias nomAdressDes: nomAdresse
    property alias mapButton: map

    hasBack: true
    title: taken ? "Récépissé n°" + recepisse : ""

    function take(value) {
        if (!InfoFormat.isExpedition(value)) return
        _data = value
        commit()
    }
    // A relay point is named by the consignee's name, any other delivery by
    // the contact's.
    function commit() {
        if (!_data) return
        recepisse = _data.recepisse
        receiptDate = "Le " + InfoFormat.formatDate(_data.datrcp, dfDate)
        libelleEtat = _data.libelleEtat
        etatText = _data.etat
        observation = _data.observation ? _data.observation : ""
        dateRetour = InfoFormat.formatDate(_data.dateRetour, dfDate)
        consignee = _data.isTopRelais() ? _data.nomdes : _data.nomctc
        address = _data.adressDA
        taken = true
    }
    onViewDataChanged: take(viewData)
    Component.onCompleted: take(viewData)

    function goBack() { dispatchApplicationEvent(AppEvents.backFromSearchExpe) }
    function backKeyPressed(event) { goBack() }
    // The map in the browser; when no browser opens it, the user is told.
    function openMap() {
        if (taken && !InfoFormat.openMap(address)) linkErrorPopup.show(screen, mapUrl)
    }
    // Drawn when it first opens.
    property MessagePopUp linkErrorPopup: LinkErrorPopUp {}

    navigationContent: [
        BackButton {
            id: back
            onClicked: screen.goBack()
        }
    ]

    Flickable {
        id: group
        objectName: "mainGroup"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 2 * screen._paddingGroup
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Component.onCompleted: screen.scrollerContent = group

        Column {
            id: column
            x: screen._paddingGroup
            y: screen._paddingGroup
            width: group.width - 2 * screen._paddingGroup
            spacing: screen._paddingGroup

            Row {
                spacing: screen._paddingGroup
                Loader {
                    id: icon
                    objectName: "anomalieIcon"
                    width: Device.byDensity(40, 30, 20)
                    height: width
                    source: "qrc:/Nimbi/Skins/icon_ano.qml"
                    onLoaded: { item.width = Qt.binding(() => icon.width); item.height = Qt.binding(() => icon.height) }
                }
                Text {
                    id: date
                    objectName: "dateLabel"
                    anchors.verticalCenter: icon.verticalCenter
                    textFormat: Text.PlainText
                    font.pixelSize: Device.byDensity(28, 21, 14)
                    font.bold: true
                    text: screen.receiptDate
                }
            }
            Text {
                id: status
                objectName: "statusLabel"
                width: column.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: screen.anomalyColour
                font.pixelSize: Device.byDensity(28, 21, 14)
                font.bold: true
                text: screen.libelleEtat
            }
            Text {
                id: etat
                objectName: "etatLabel"
                width: column.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: screen.anomalyColour
                font.pixelSize: Device.byDensity(26, 20, 13)
                text: screen.etatText
            }
            Text {
                id: obser
                objectName: "obserLabel"
                visible: screen.hasObservation
                width: column.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: Device.byDensity(26, 20, 13)
                font.italic: true
                text: screen.hasObservation ? screen.observation : ""
            }
            Item {
                id: obserSpace
                objectName: "obserSpacer"
                visible: screen.hasObservation
                width: 1
                height: screen._paddingGroup
            }
            Text {
                id: infoDate
                objectName: "infoDateLabel"
                width: column.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: "#666666"
                font.pixelSize: Device.byDensity(24, 18, 12)
                text: qsTrId("INFO_ANO_RETURN_DATE")
            }
            Text {
                objectName: "dateRetourLabel"
                width: column.width
                textFormat: Text.PlainText
                font.pixelSize: Device.byDensity(26, 20, 13)
                text: screen.dateRetour
            }
            Text {
                id: infoInst
                objectName: "infoInstLabel"
                width: column.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: "#666666"
                font.pixelSize: Device.byDensity(24, 18, 12)
                text: qsTrId("INFO_ANO_DELIVERY")
            }
            Row {
                width: column.width
                spacing: screen._paddingGroup
                Text {
                    id: nomAdresse
                    objectName: "nomAdressDes"
                    width: parent.width - map.width - parent.spacing
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    font.pixelSize: Device.byDensity(26, 20, 13)
                    text: screen.taken ? screen.consignee + "\n" + screen.address : ""
                }
                SkinButton {
                    id: map
                    objectName: "mapButton"
                    width: Device.byDensity(60, 45, 30)
                    height: width
                    enabled: screen.mapUrl.length > 0
                    skin: Component { MapButtonSkin {} }
                    onClicked: screen.openMap()
                }
            }
        }
    }
}
