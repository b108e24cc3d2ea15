// The tick shown while the box is pressed, drawn in a 32 px square view.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    viewBoxWidth: 32
    viewBoxHeight: 32

    ShapePath {
        fillColor: "#8c8c8c"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 7 16.5 L 10 13.5 L 14 17.5 L 23.5 7.5 L 26.5 10.5 L 14 23.5 Z" }
    }
}
