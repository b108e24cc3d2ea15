pragma ComponentBehavior: Bound
import QtQuick

// The toolkit's busy indicator: a ring of dots turning while `running`. It
// keeps its place in a row when stopped (only the ring goes), and it turns
// only while the ring is shown, so a stopped indicator, or one on a hidden
// screen, asks for no frame. Qt Quick Controls' own indicator could go on
// drawing every frame after it had stopped, its animated node left running
// with nothing on screen.
//
// The ring turns by one dot at a time, a few steps a second: each step puts
// every dot where the next one stood, so it looks as a smooth turn would,
// and the window is drawn again only at each step, not at every frame (a
// smooth animation kept a core busy while a list waited).
Item {
    id: indicator

    property bool running: false
    property color color: "#4d4d4d"

    implicitWidth: 48
    implicitHeight: 48

    Item {
        id: ring
        objectName: "ring"
        anchors.centerIn: parent
        width: Math.min(indicator.width, indicator.height)
        height: width
        visible: indicator.running

        Repeater {
            model: 8
            Rectangle {
                required property int index
                readonly property real r: ring.width * 0.1
                readonly property real angle: index * Math.PI / 4
                width: 2 * r
                height: width
                radius: r
                color: indicator.color
                opacity: 0.2 + 0.8 * (index + 1) / 8
                x: ring.width / 2 - r + (ring.width / 2 - r) * Math.cos(angle)
                y: ring.height / 2 - r + (ring.height / 2 - r) * Math.sin(angle)
            }
        }

        // One turn a second, as before: eight steps of one dot.
        property int step: 0
        rotation: step * 45
        Timer {
            objectName: "stepTimer"
            interval: 125
            repeat: true
            running: ring.visible
            onTriggered: ring.step = (ring.step + 1) % 8
        }
    }
}
