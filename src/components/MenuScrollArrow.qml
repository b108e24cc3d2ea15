import QtQuick
import QtQuick.Shapes
import Nimbi.Theme
import Nimbi.Platform.Ui

// A scroll strip of the desktop menu (ButtonBarSkin): a band darker than the
// bar over the buttons' edge, with a white chevron; a click scrolls the menu by
// one page (the bar wires `clicked`).
Item {
    id: strip

    property bool pointsUp: true
    signal clicked()

    Rectangle {
        anchors.fill: parent
        color: Qt.darker(NimbiColorUtils.buttonBarGradientDarkColor, area.pressed ? 1.9 : 1.6)
        opacity: 0.92
    }
    // A light edge towards the buttons.
    Rectangle {
        width: parent.width
        height: 1
        y: strip.pointsUp ? parent.height - 1 : 0
        color: "#80ffffff"
    }
    // ShapeItem: Qt's Shape, safe under the software renderer when the menu
    // leaves the window and comes back.
    ShapeItem {
        id: chevron
        readonly property real side: Math.min(strip.width * 0.5, strip.height * 1.2)
        width: side
        height: side / 2
        anchors.centerIn: parent
        ShapePath {
            strokeColor: "#ffffff"
            strokeWidth: Math.max(2, chevron.side / 8)
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 0
            startY: strip.pointsUp ? chevron.height : 0
            PathLine { x: chevron.width / 2; y: strip.pointsUp ? 0 : chevron.height }
            PathLine { x: chevron.width; y: strip.pointsUp ? chevron.height : 0 }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: strip.clicked()
    }
}
