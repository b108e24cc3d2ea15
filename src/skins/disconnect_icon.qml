// Power sign of the disconnect button.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    viewBoxWidth: 24
    viewBoxHeight: 24

    ShapePath {
        fillColor: "transparent"
        strokeColor: "#ffffff"
        strokeWidth: 2.6
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M 7 6.2 A 8.2 8.2 0 1 0 17 6.2" }
    }
    ShapePath {
        fillColor: "transparent"
        strokeColor: "#ffffff"
        strokeWidth: 2.6
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M 12 2.4 L 12 11.6" }
    }
}
