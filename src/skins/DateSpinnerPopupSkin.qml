import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme

// The date picker's pop-up: a rounded, framed box in the brand's four-stop
// date-picker gradient, with a shadow, holding the pop-up's content (label,
// spinner, OK and cancel) in its content group. Disabled, it is drawn at half
// opacity; closed, it shows nothing.
Skin {
    id: skin

    readonly property real padding: Device.byDensity(24, 18, 12)
    readonly property real cornerRadius: Device.byDensity(24, 12, 12)
    implicitWidth: body.implicitWidth
    implicitHeight: body.implicitHeight

    property alias chrome: body
    property alias contentGroup: content

    BoxShadow {
        x: body.x
        y: body.y
        width: body.width
        height: body.height
        radius: body.radius
        filter: NimbiFilterUtils.boxDarkShadowLightAlpha(90)
        visible: body.visible
    }
    Rectangle {
        id: body
        objectName: "chrome"
        implicitWidth: content.childrenRect.width + 2 * skin.padding
        implicitHeight: content.childrenRect.height + 2 * skin.padding
        width: skin.width > 0 ? skin.width : implicitWidth
        height: skin.height > 0 ? skin.height : implicitHeight
        radius: skin.cornerRadius / 2
        border.color: "#8c8c8c"
        gradient: Gradient {
            GradientStop { position: 0; color: NimbiColorUtils.datePickerGradientColorOne }
            GradientStop { position: 0.45; color: NimbiColorUtils.datePickerGradientColorTwo }
            GradientStop { position: 0.55; color: NimbiColorUtils.datePickerGradientColorThree }
            GradientStop { position: 1; color: NimbiColorUtils.datePickerGradientColorFour }
        }
        Item {
            id: content
            objectName: "contentGroup"
            x: skin.padding
            y: skin.padding
            width: parent.width - 2 * skin.padding
            height: parent.height - 2 * skin.padding
        }
    }
    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } },
        State { name: "closed"; PropertyChanges { target: body; visible: false } },
        State { name: "disabledAndClosed"; PropertyChanges { target: body; visible: false } }
    ]
}
