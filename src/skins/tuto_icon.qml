// Question mark of the tutorial button.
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
        PathSvg { path: "M 7.6 8.4 C 7.6 5.6 9.6 3.8 12.1 3.8 C 14.7 3.8 16.6 5.6 16.6 8 C 16.6 11.2 12.1 11.7 12.1 15.2" }
    }
    ShapePath {
        fillColor: "#4d4d4d"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 10.3 19.6 A 1.8 1.8 0 1 0 13.9 19.6 A 1.8 1.8 0 1 0 10.3 19.6 Z" }
    }
}
