// The tick shown while the box is pressed, drawn in a 48 px square view.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    viewBoxWidth: 48
    viewBoxHeight: 48

    ShapePath {
        fillColor: "#8c8c8c"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 10.5 24.75 L 15 20.25 L 21 26.25 L 35.25 11.25 L 39.75 15.75 L 21 35.25 Z" }
    }
}
