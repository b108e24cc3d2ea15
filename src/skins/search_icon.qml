// Magnifier of the search button.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    viewBoxWidth: 24
    viewBoxHeight: 24

    ShapePath {
        fillColor: "transparent"
        strokeColor: "#4d4d4d"
        strokeWidth: 2.8
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M 3.4 10 A 6.6 6.6 0 1 0 16.6 10 A 6.6 6.6 0 1 0 3.4 10 Z" }
    }
    ShapePath {
        fillColor: "transparent"
        strokeColor: "#4d4d4d"
        strokeWidth: 3.6
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M 15 15 L 21.2 21.2" }
    }
}
