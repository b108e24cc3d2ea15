import QtQuick
import Nimbi.Platform.Ui

// The plain look of a navigator's action bar: navigation controls, title, actions.
Skin {
    id: skin
    // The host as its class, which this skin is the default skin of.
    readonly property ActionBar host: hostComponent as ActionBar
    implicitHeight: Device.byDensity(88, 66, 44)

    property alias titleDisplay: titleText
    property alias navigationGroup: navigationRow
    property alias actionGroup: actionRow

    Rectangle {
        anchors.fill: parent
        color: "#3200e6"
    }
    Row {
        id: navigationRow
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
    Text {
        id: titleText
        textFormat: Text.PlainText
        anchors.left: navigationRow.right
        anchors.right: actionRow.left
        anchors.margins: 8
        anchors.verticalCenter: parent.verticalCenter
        text: skin.host ? skin.host.title : ""
        color: "#ffffff"
        font.bold: true
        font.pixelSize: skin.height * 0.4
        elide: Text.ElideRight
    }
    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
    }
}
