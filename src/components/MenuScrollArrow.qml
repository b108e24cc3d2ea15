import QtQuick
import QtQuick.Shapes
import Nimbi.Theme

// A scroll strip of the desktop menu (ButtonBarSkin): the bar's dark colour
// fading out towards the buttons, with a white chevron; a click scrolls the menu
// by one page (the bar wires `clicked`).
Item {
    id: strip

    property bool pointsUp: true
    signal clicked()

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: strip.pointsUp ? NimbiColorUtils.buttonBarGradientDarkColor : "transparent"
            }
            GradientStop {
                position: 1
                color: strip.pointsUp ? "transparent" : NimbiColorUtils.buttonBarGradientDarkColor
            }
        }
        opacity: area.pressed ? 1 : 0.85
    }
    Shape {
        id: chevron
        readonly property real side: Math.min(strip.width, strip.height) * 0.6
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
