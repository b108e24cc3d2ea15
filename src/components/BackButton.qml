import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Skins

// The back button of a screen's action bar: its label on the plain grey push
// button.
SkinButton {
    objectName: "btnBack"
    label: qsTrId("COMMON_BACK")
    skin: Component { ButtonSkin {} }
}
