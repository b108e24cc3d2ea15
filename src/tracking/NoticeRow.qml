import QtQuick
import Nimbi.Platform.Ui

// A plain row for one consignee notice (an InformationDestinataire): its date,
// its kind and whether it went out. The notice screens show the information
// area's notice row in its place when the app gives it to them.
Item {
    id: row
    objectName: "noticeRow"
    property QtObject data: null
    property int itemIndex: 0
    default property alias content: extra.data

    readonly property real fontSize: Device.byDensity(26, 20, 13)
    width: ListView.view ? ListView.view.width : 480
    height: column.implicitHeight + 2 * fontSize * 0.6

    function text(value) { return value === undefined || value === null ? "" : String(value) }

    Rectangle { anchors.fill: parent; color: "#ffffff" }
    Rectangle { visible: row.itemIndex !== 0; width: parent.width; height: 1; color: "#cccccc" }
    Column {
        id: column
        x: row.fontSize
        y: row.fontSize * 0.6
        width: row.width - 2 * row.fontSize
        Text {
            objectName: "noticeDate"
            textFormat: Text.PlainText
            font.pixelSize: row.fontSize
            font.bold: true
            text: row.data && row.data.date ? Qt.formatDateTime(row.data.date, "dd/MM/yyyy hh:mm") : ""
        }
        Text {
            objectName: "noticeText"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: row.fontSize
            color: row.data && row.data.isSent ? "#199300" : "#bd1717"
            text: row.data ? [row.text(row.data.typeNotification), row.text(row.data.typeEnvoi),
                              row.text(row.data.recepisse)].filter(t => t.length > 0).join(" · ") : ""
        }
    }
    Item { id: extra }
}
