import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Components

// The server-error pop-up of the application: the navigation controller's
// newest server-error text and an OK button that closes it.
MessagePopUp {
    id: popup
    objectName: "serverErrorPopup"
    property QtObject controller: null
    title: qsTrId("SERVER_ERROR_TITLE")

    property alias txtError: message
    property alias errorPopupOkButton: ok

    Text {
        id: message
        objectName: "txtError"
        width: parent ? parent.width : 0
        wrapMode: Text.Wrap
        font.pixelSize: Device.byDensity(30, 22, 15)
        color: "#333333"
        text: popup.controller && popup.controller.serverErrorMessage ? popup.controller.serverErrorMessage : ""
    }
    Button {
        id: ok
        objectName: "errorPopupOkButton"
        anchors.right: parent ? parent.right : undefined
        text: qsTrId("POPUP_OK")
        font.pixelSize: Device.byDensity(30, 22, 15)
        onClicked: popup.close()
    }
}
