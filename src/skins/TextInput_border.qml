// The border picture of the text fields and of the picker buttons: a soft
// inner shadow along the top edge, drawn at whatever size it is given (the
// field's frame itself is drawn by the skin under it).
import QtQuick

Item {
    id: root
    // The corner ellipse of the frame it lies in.
    property real cornerRadius: 6

    Rectangle {
        x: 1
        y: 1
        width: Math.max(0, root.width - 2)
        height: Math.min(Math.max(0, root.height - 2), Math.max(3, root.height / 8))
        radius: Math.max(0, (root.cornerRadius - 1) / 2)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.12) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0) }
        }
    }
}
