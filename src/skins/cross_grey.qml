// Grey cross of the reset button.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    viewBoxWidth: 18
    viewBoxHeight: 18

    ShapePath {
        fillColor: "#8c8c8c"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 0.5 9 A 8.5 8.5 0 1 0 17.5 9 A 8.5 8.5 0 1 0 0.5 9 Z" }
    }
    ShapePath {
        fillColor: "transparent"
        strokeColor: "#ffffff"
        strokeWidth: 2.2
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M 5.8 5.8 L 12.2 12.2 M 12.2 5.8 L 5.8 12.2" }
    }
}
