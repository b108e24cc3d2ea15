// Calendar of the date picker button.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    viewBoxWidth: 20
    viewBoxHeight: 20

    ShapePath {
        fillColor: "#4d4d4d"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 2.5 4 L 17.5 4 L 17.5 8 L 2.5 8 Z" }
    }
    ShapePath {
        fillColor: "transparent"
        strokeColor: "#4d4d4d"
        strokeWidth: 1.6
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M 3.3 4.8 L 16.7 4.8 L 16.7 17.2 L 3.3 17.2 Z" }
    }
    ShapePath {
        fillColor: "transparent"
        strokeColor: "#4d4d4d"
        strokeWidth: 1.8
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M 6.5 2 L 6.5 5.5 M 13.5 2 L 13.5 5.5" }
    }
    ShapePath {
        fillColor: "#4d4d4d"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 5.5 10 L 8 10 L 8 12.2 L 5.5 12.2 Z M 8.8 10 L 11.2 10 L 11.2 12.2 L 8.8 12.2 Z M 12 10 L 14.5 10 L 14.5 12.2 L 12 12.2 Z M 5.5 13.4 L 8 13.4 L 8 15.6 L 5.5 15.6 Z M 8.8 13.4 L 11.2 13.4 L 11.2 15.6 L 8.8 15.6 Z" }
    }
}
