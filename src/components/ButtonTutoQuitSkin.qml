import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Skins

// The quit button of the tutorial: a rounded face with a two-stop gradient in
// the brand colour and the button's label. The face is tinted by the button's
// chromeColor; the label is left out of the tint. At least 21 x 21.
Skin {
    id: skin
    // The host as its class: this skin is a push button's.
    readonly property SkinButton host: hostComponent as SkinButton
    readonly property real minWidth: 21
    readonly property real minHeight: 21
    // Its own size is the label's at full size; given less room, the label's
    // type shrinks to fit.
    implicitWidth: Math.max(minWidth, natural.width + 32)
    implicitHeight: Math.max(minHeight, natural.height + 16)
    TextMetrics { id: natural; font: labelText.font; text: labelText.text }
    readonly property color chrome: Tint.chromeOf(hostComponent)
    readonly property var colorizeExclusions: ["labelDisplay"]

    property alias labelDisplay: labelText
    readonly property color topColor: Tint.apply(Qt.lighter(NimbiColorUtils.buttonBarColor, 1.3), chrome)
    readonly property color bottomColor: Tint.apply(NimbiColorUtils.buttonBarColor, chrome)

    Rectangle {
        id: border
        objectName: "border"
        anchors.fill: parent
        radius: Math.min(height / 2, 12)
        border.color: Tint.apply(Qt.rgba(1, 1, 1, 1), skin.chrome)
        border.width: 2
        gradient: Gradient {
            GradientStop { id: stopOne; position: 0; color: skin.topColor }
            GradientStop { id: stopTwo; position: 1; color: skin.bottomColor }
        }
    }
    Text {
        id: labelText
        objectName: "labelDisplay"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: Math.max(0, Math.min(natural.width + 1, skin.width - 16))
        height: Math.max(0, skin.height - 8)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        text: skin.host ? skin.host.label : ""
        color: "#ffffff"
        font.bold: true
        font.pixelSize: Device.byDensity(30, 22, 15)
    }
    states: [
        State { name: "up" },
        State { name: "over" },
        State {
            name: "down"
            PropertyChanges { target: stopOne; color: Qt.rgba(skin.topColor.r, skin.topColor.g, skin.topColor.b, 0.6375) }
            PropertyChanges { target: stopTwo; color: Qt.rgba(skin.bottomColor.r, skin.bottomColor.g, skin.bottomColor.b, 0.85) }
        },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } }
    ]
}
