// House of the home tab; drawn in the colour its variant gives.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    id: icon
    property color color: "#ffffff"
    viewBoxWidth: 26
    viewBoxHeight: 26

    ShapePath {
        fillColor: icon.color
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 13 2.2 L 25 12.6 L 21.6 12.6 L 21.6 24 L 15.6 24 L 15.6 17 L 10.4 17 L 10.4 24 L 4.4 24 L 4.4 12.6 L 1 12.6 Z" }
    }
    ShapePath {
        fillColor: icon.color
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 17.8 4.2 L 20.6 4.2 L 20.6 8.8 L 17.8 6.4 Z" }
    }
}
