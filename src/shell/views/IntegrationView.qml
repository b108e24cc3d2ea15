import QtQuick
import Nimbi.Theme
import Nimbi.Components

// The order-integration tab, which has no screen of its own in the app: it
// points the user to the portal.
NimbiView {
    id: screen
    objectName: "integrationView"
    title: qsTrId("HOME_INTEG_AUTO")

    Rectangle {
        anchors.fill: parent
        color: NimbiColorUtils.popUpBoxBgColor
        Text {
            objectName: "integrationText"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: parent.width * 0.8
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: "#666666"
            font.pixelSize: 18
            text: qsTrId("INTEG_PLACEHOLDER")
        }
    }
}
