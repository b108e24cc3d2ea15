import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Components

// Tells the user that a page could not be opened: no browser took its address
// (none is installed, or none opens such an address). The address is shown, so
// that it can be opened elsewhere; OK closes the notice. A screen holds one and
// calls show() when Device.openUrl (or its own opener) says false.
MessagePopUp {
    id: popup
    objectName: "linkErrorPopup"

    // The page that was not opened.
    property string address

    skinOnShow: true
    title: qsTrId("LINK_ERROR_TITLE")

    function show(owner, page) {
        address = page
        open(owner, true)
    }

    Text {
        objectName: "txtError"
        width: parent ? parent.width : 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Device.byDensity(30, 22, 15)
        color: "#333333"
        text: qsTrId("LINK_ERROR_TEXT") + (popup.address.length > 0 ? "\n" + popup.address : "")
    }
    MessagePopUpOkButton {
        objectName: "errorPopupOkButton"
        onClicked: popup.close()
    }
}
