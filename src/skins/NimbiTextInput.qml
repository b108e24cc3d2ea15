import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Theme

// A single-line text field in the app's look (NimbiTextInputSkin), with the
// text size and margins of the density class; selected text takes the theme's
// selection colour.
TextField {
    id: control

    readonly property real margin: Device.byDensity(16, 12, 8)

    font.pixelSize: Device.byDensity(30, 22, 15)
    leftPadding: margin
    rightPadding: margin
    topPadding: margin / 2
    bottomPadding: margin / 2
    implicitWidth: Device.byDensity(400, 300, 200)
    implicitHeight: Math.max(Device.byDensity(72, 54, 36), contentHeight + topPadding + bottomPadding)
    color: enabled ? "#333333" : "#99333333"
    placeholderTextColor: "#9a9a9a"
    selectionColor: NimbiColorUtils.globalStyle.selectionColor || "#c2cef3"
    selectedTextColor: "#000000"
    verticalAlignment: TextInput.AlignVCenter

    background: NimbiTextInputSkin { control: control }
}
