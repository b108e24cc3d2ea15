import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Components
import Nimbi.Skins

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
    SkinButton {
        objectName: "noticeOkButton"
        skinOnShow: true
        anchors.right: parent ? parent.right : undefined
        width: Math.max(implicitWidth, Device.byDensity(200, 150, 100))
        label: qsTrId("POPUP_OK")
        skin: Component { MessagePopUpButtonSkin {} }
        onClicked: popup.ok()
    }
}
