import QtQuick
import Nimbi.Theme
import Nimbi.Components

// The first screen of an area whose screens are not there yet: it says there
// is nothing to show, and nothing else.
NimbiView {
    id: screen
    objectName: "emptyTabView"
    // The area's view id, so its counter clears when the tab opens.
    property string viewID: ""
    function getID() { return viewID }

    Rectangle {
        anchors.fill: parent
        color: NimbiColorUtils.popUpBoxBgColor
        Text {
            objectName: "emptyText"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: parent.width * 0.8
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: "#666666"
            font.pixelSize: 18
            text: qsTrId("EMPTY_TAB")
        }
    }
}
