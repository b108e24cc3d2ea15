import QtQuick
import Nimbi.Platform.Ui

// The look of a single-line text field, set as its background: a grey frame
// around a light vertical gradient, with the rounded corners of the density
// class. The same greys for every brand.
Item {
    id: skin

    // The field drawn.
    required property Item control
    readonly property real cornerEllipse: Device.byDensity(12, 6, 6)

    implicitWidth: 120
    implicitHeight: Device.byDensity(80, 60, 40)

    Rectangle {
        anchors.fill: parent
        radius: skin.cornerEllipse / 2
        color: "#b2b2b2"
        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: Math.max(0, (skin.cornerEllipse - 1) / 2)
            gradient: Gradient {
                GradientStop { position: 0; color: "#f3f3f3" }
                GradientStop { position: 1; color: "#ffffff" }
            }
        }
    }
}
