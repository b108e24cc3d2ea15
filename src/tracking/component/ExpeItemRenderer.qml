import QtQuick
import Nimbi.Components

// A shipment as two lines of text: its receipt number in bold, then its
// consignee. A plain row for any record with `recepisse` and `nomdes`.
Item {
    id: row

    property QtObject data: null
    default property alias content: extra.data
    // The second line.
    readonly property alias destinataire: second

    readonly property int margin: 5

    // As wide as the screen that holds the list.
    function holdingScreenWidth() {
        for (let p = parent; p; p = p.parent)
            if (p instanceof NimbiView) return p.width
        return 0
    }

    width: holdingScreenWidth()
    height: 150
    implicitHeight: 150

    onDataChanged: {
        if (!data) return
        first.color = "#000000"
        first.text = "Récépissé n°" + (data.recepisse === undefined ? "" : data.recepisse)
        second.text = "Destinataire : " + (data.nomdes === undefined ? "" : data.nomdes)
    }

    Text {
        id: first
        objectName: "firstLine"
        x: row.margin
        y: row.margin
        width: Math.max(row.width - 2 * row.margin, 0)
        height: text.length > 0 ? implicitHeight : 0
        textFormat: Text.PlainText
        font.bold: true
        elide: Text.ElideRight
        color: "#666666"
    }
    Text {
        id: second
        objectName: "destinataire"
        x: row.margin
        y: first.y + first.height + 60
        width: Math.max(row.width - 2 * row.margin, 0)
        height: text.length > 0 ? implicitHeight : 0
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    Item { id: extra }
}
