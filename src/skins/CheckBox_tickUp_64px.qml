// The tick of a selected box at rest, drawn in a 64 px square view.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    viewBoxWidth: 64
    viewBoxHeight: 64

    ShapePath {
        fillColor: "#3a3a3a"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 14 33 L 20 27 L 28 35 L 47 15 L 53 21 L 28 47 Z" }
    }
}
