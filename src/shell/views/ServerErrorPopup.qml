import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Components

// The server-error pop-up of the application: the server-error text of the
// moment it opened and an OK button.
MessagePopUp {
    id: popup
    objectName: "serverErrorPopup"
    property string text
    signal ok()
    title: qsTrId("SERVER_ERROR_TITLE")

    property alias txtError: message
    property alias errorPopupOkButton: okButton

    Text {
        id: message
        objectName: "txtError"
        textFormat: Text.PlainText
        width: parent ? parent.width : 0
        wrapMode: Text.Wrap
        font.pixelSize: Device.byDensity(30, 22, 15)
        color: "#333333"
        text: popup.text
    }
    MessagePopUpOkButton {
        id: okButton
        objectName: "errorPopupOkButton"
        onClicked: popup.ok()
    }
}
