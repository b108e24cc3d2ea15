import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme

// The look of a single-line text field of the search form, the sign-in box
// and the date field, set as the field's background: a grey 1 px frame with the
// rounded corners of the density class around a light vertical gradient, the
// border picture over it, and, off mobile, the keyboard focus in the theme's
// focus colour. The greys are the same for every brand.
Item {
    id: skin

    // The field drawn.
    property Item control: null
    // The corner ellipse by density class.
    readonly property real cornerEllipse: Device.byDensity(12, 6, 6)
    readonly property real cornerRadius: cornerEllipse

    implicitWidth: Device.byDensity(400, 300, 200)
    implicitHeight: Device.byDensity(72, 54, 36)
    opacity: control && !control.enabled ? 0.5 : 1

    Rectangle {
        objectName: "frame"
        anchors.fill: parent
        radius: skin.cornerEllipse / 2
        color: "#b2b2b2"
        Rectangle {
            objectName: "fill"
            x: 1
            y: 1
            width: parent.width - 2
            height: parent.height - 2
            radius: Math.max(0, (skin.cornerEllipse - 1) / 2)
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
        onLoaded: item.cornerRadius = Qt.binding(() => skin.cornerEllipse)
    }
    Rectangle {
        objectName: "focusFrame"
        anchors.fill: parent
        radius: skin.cornerEllipse / 2
        color: "transparent"
        border.width: 2
        border.color: NimbiColorUtils.globalStyle.focusColor || "transparent"
        visible: skin.control !== null && skin.control.activeFocus && !Device.isMobile
    }
}
