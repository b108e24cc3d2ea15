import QtQuick

// A rectangle whose right corners only are rounded (corner ellipse
// `cornerRadius`); the left corners stay square. Filled with a vertical
// gradient from `topColor` to `bottomColor`.
Item {
    id: root
    property real cornerRadius: 6
    property color topColor: "#ffffff"
    property color bottomColor: "#ffffff"
    clip: true

    Rectangle {
        x: -Math.ceil(root.cornerRadius)
        width: root.width + Math.ceil(root.cornerRadius)
        height: root.height
        radius: root.cornerRadius / 2
        gradient: Gradient {
            GradientStop { position: 0; color: root.topColor }
            GradientStop { position: 1; color: root.bottomColor }
        }
    }
}
