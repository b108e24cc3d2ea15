import QtQuick
import Nimbi.Platform.Ui

// The look of the calendar button beside a date field, set as a Button's
// background: a grey frame with square left corners and rounded right ones, a
// vertical gradient (reversed while pressed) and the calendar icon, 60 % of the
// button's width, in the middle. The same greys for every brand.
Item {
    id: skin

    // The button drawn.
    required property Item control
    readonly property bool down: control.down === true
    readonly property real cornerEllipse: Device.byDensity(12, 6, 6)

    implicitWidth: Device.byDensity(80, 60, 40)
    implicitHeight: Device.byDensity(80, 60, 40)

    // Right corners rounded, left ones square: rounded shapes wider than the
    // button, cut at its left edge.
    Item {
        anchors.fill: parent
        clip: true
        Rectangle {
            x: -skin.cornerEllipse
            width: parent.width + skin.cornerEllipse
            height: parent.height
            radius: skin.cornerEllipse / 2
            color: "#b2b2b2"
        }
        Item {
            x: 1
            y: 1
            width: parent.width - 2
            height: parent.height - 2
            clip: true
            Rectangle {
                x: -skin.cornerEllipse
                width: parent.width + skin.cornerEllipse
                height: parent.height
                radius: Math.max(0, (skin.cornerEllipse - 1) / 2)
                gradient: Gradient {
                    GradientStop { position: 0; color: skin.down ? "#dbdbdb" : "#ffffff" }
                    GradientStop { position: 1; color: skin.down ? "#ffffff" : "#dbdbdb" }
                }
            }
        }
    }
    Loader {
        id: icon
        objectName: "calendarIcon"
        source: "qrc:/Nimbi/Skins/calendar_icon.qml"
        // Scaled uniformly from its own view box to 60 % of the width.
        readonly property real aspect: item && item.viewBoxWidth > 0
                                       ? item.viewBoxHeight / item.viewBoxWidth : 1
        width: 0.6 * skin.width
        height: width * aspect
        anchors.centerIn: parent
    }
}
