import QtQuick

// The toolkit's busy indicator: a ring of dots turning while `running`. It
// keeps its place in a row when stopped (only the ring goes), and its
// animation runs only while the ring is shown, so a stopped indicator, or
// one on a hidden screen, asks for no frame. Qt Quick Controls' own
// indicator could go on drawing every frame after it had stopped, its
// animated node left running with nothing on screen.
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

        NumberAnimation on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: ring.visible
        }
    }
}
