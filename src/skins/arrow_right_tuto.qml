// Next arrow of the tutorial pages.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    viewBoxWidth: 64
    viewBoxHeight: 64

    ShapePath {
        fillColor: "transparent"
        strokeColor: "#ffffff"
        strokeWidth: 3.5
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M 3 32 A 29 29 0 1 0 61 32 A 29 29 0 1 0 3 32 Z" }
    }
    ShapePath {
        fillColor: "#ffffff"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 25 19 L 30.5 13.5 L 49 32 L 30.5 50.5 L 25 45 L 38 32 Z" }
    }
}
