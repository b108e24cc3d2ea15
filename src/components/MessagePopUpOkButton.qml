import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Skins

// The OK button of the message pop-ups (server error, sign-in error and
// notice, search error): at the pop-up's right edge, at least a density's
// width, in the pop-up buttons' brand gradient; drawn when its pop-up first
// shows.
SkinButton {
    skinOnShow: true
    anchors.right: parent ? parent.right : undefined
    width: Math.max(implicitWidth, Device.byDensity(200, 150, 100))
    label: qsTrId("POPUP_OK")
    skin: Component { MessagePopUpButtonSkin {} }
}
