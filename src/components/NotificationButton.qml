import QtQuick
import Nimbi.Platform.Ui

// The bell of a shipment row with its two counts: the consignee notices that
// went out and those that did not. The bell stands over the left part of the
// first count's group; that count is drawn in the part the bell leaves free
// (smaller when its digits do not fit there). It answers anywhere in its area;
// the row turns the tap into the event that opens the notices.
Item {
    id: button

    property int nb_notif_ok: 0
    property int nb_notif_ko: 0
    signal clicked()

    readonly property var sizes: Device.byDensity(
        { w: 135, h: 40, gw: 67, gh: 33, lw: 48, bell: 40 },
        { w: 100, h: 30, gw: 50, gh: 25, lw: 35, bell: 30 },
        { w: 68, h: 20, gw: 33, gh: 16, lw: 23, bell: 20 })

    // Where the sent count's label starts (the groups stand against the right
    // edge, each label against its group's right edge less 2), and so how much
    // of it lies under the bell.
    readonly property real okLabelX: sizes.w - 2 * sizes.gw + sizes.gw - 2 - sizes.lw
    readonly property real underBell: Math.max(0, sizes.bell - okLabelX)

    width: sizes.w
    height: sizes.h
    implicitWidth: sizes.w
    implicitHeight: sizes.h

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            id: notifOkGroup
            objectName: "notifOkGroup"
            width: button.sizes.gw; height: button.sizes.gh
            radius: height / 4
            color: "#199300"
            Text {
                objectName: "notifOkLabel"
                textFormat: Text.PlainText
                anchors.right: parent.right; anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                width: button.sizes.lw
                leftPadding: button.underBell
                height: parent.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 6
                text: button.nb_notif_ok
                color: "#ffffff"; font.bold: true; font.pixelSize: button.sizes.gh * 0.6
            }
        }
        Rectangle {
            id: notifKoGroup
            objectName: "notifKoGroup"
            width: button.sizes.gw; height: button.sizes.gh
            radius: height / 4
            color: "#bd1717"
            Text {
                objectName: "notifKoLabel"
                textFormat: Text.PlainText
                anchors.right: parent.right; anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                width: button.sizes.lw
                height: parent.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 6
                text: button.nb_notif_ko
                color: "#ffffff"; font.bold: true; font.pixelSize: button.sizes.gh * 0.6
            }
        }
    }
    Loader {
        id: notifImg
        objectName: "notifImg"
        width: button.sizes.bell; height: button.sizes.bell
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/Nimbi/Skins/bell.qml"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
