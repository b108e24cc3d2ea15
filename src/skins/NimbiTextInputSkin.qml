import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Theme

// A single-line text field of the search form, the sign-in box and the date
// field: a grey 1 px frame with rounded corners around a light vertical
// gradient, the border picture over it. Selected text takes the theme's
// selection colour; the keyboard focus shows in its focus colour off mobile.
TextField {
    id: control

    // The corner ellipse by density class.
    readonly property real cornerRadius: Device.byDensity(12, 6, 6)
    readonly property real margin: Device.byDensity(16, 12, 8)

    font.pixelSize: Device.byDensity(30, 22, 15)
    leftPadding: margin
    rightPadding: margin
    topPadding: margin / 2
    bottomPadding: margin / 2
    implicitWidth: Device.byDensity(400, 300, 200)
    implicitHeight: Math.max(Device.byDensity(72, 54, 36), contentHeight + topPadding + bottomPadding)
    color: "#333333"
    placeholderTextColor: "#9a9a9a"
    selectionColor: NimbiColorUtils.globalStyle.selectionColor || "#c2cef3"
    selectedTextColor: "#000000"
    verticalAlignment: TextInput.AlignVCenter
    opacity: enabled ? 1 : 0.5

    background: Item {
        objectName: "background"
        Rectangle {
            objectName: "frame"
            anchors.fill: parent
            radius: control.cornerRadius / 2
            color: "#b2b2b2"
            Rectangle {
                objectName: "fill"
                x: 1
                y: 1
                width: parent.width - 2
                height: parent.height - 2
                radius: Math.max(0, (control.cornerRadius - 1) / 2)
                gradient: Gradient {
                    GradientStop { position: 0; color: "#f3f3f3" }
                    GradientStop { position: 1; color: "#ffffff" }
                }
            }
        }
        Loader {
            objectName: "TextInput_border"
            anchors.fill: parent
            source: "qrc:/Nimbi/Skins/TextInput_border.qml"
            onLoaded: item.cornerRadius = Qt.binding(() => control.cornerRadius)
        }
        Rectangle {
            objectName: "focusFrame"
            anchors.fill: parent
            radius: control.cornerRadius / 2
            color: "transparent"
            border.width: 2
            border.color: NimbiColorUtils.globalStyle.focusColor || "transparent"
            visible: control.activeFocus && !Device.isMobile
        }
    }
}
