// The message pop-up with a message and an OK button:
//   snap --qml tools/snap/samples/MessageSample.qml -o message.png
import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Components
import Nimbi.Skins

MessagePopUp {
    id: popup
    title: "Server not available"
    Text {
        width: popup.chrome ? popup.chrome.width - 48 : 400
        wrapMode: Text.Wrap
        text: "The portal cannot be reached at the moment (503). Please try again later."
    }
    SkinButton {
        width: Math.max(implicitWidth, Device.byDensity(200, 150, 100))
        label: "OK"
        skin: Component { MessagePopUpButtonSkin {} }
        onClicked: popup.close()
    }
}
