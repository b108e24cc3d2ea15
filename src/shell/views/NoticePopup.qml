import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Components

// A notice of the sign-in (the device could not keep the password): its text
// and an OK button.
MessagePopUp {
    id: popup
    objectName: "noticePopup"
    property string text
    signal ok()
    title: qsTrId("LOGIN_ERROR_TITLE")

    Text {
        objectName: "txtNotice"
        width: parent ? parent.width : 0
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: Device.byDensity(30, 22, 15)
        color: "#333333"
        text: popup.text
    }
    MessagePopUpOkButton {
        objectName: "noticeOkButton"
        onClicked: popup.ok()
    }
}
