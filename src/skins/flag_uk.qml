// Flag of the United Kingdom: the en_US language choice.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    viewBoxWidth: 30
    viewBoxHeight: 20
    clip: true

    ShapePath {
        fillColor: "#012169"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 0 0 L 30 0 L 30 20 L 0 20 Z" }
    }
    ShapePath {
        fillColor: "transparent"
        strokeColor: "#ffffff"
        strokeWidth: 4.4
        capStyle: ShapePath.FlatCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M 0 0 L 30 20 M 30 0 L 0 20" }
    }
    ShapePath {
        fillColor: "transparent"
        strokeColor: "#c8102e"
        strokeWidth: 1.5
        capStyle: ShapePath.FlatCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M 0 0 L 30 20 M 30 0 L 0 20" }
    }
    ShapePath {
        fillColor: "transparent"
        strokeColor: "#ffffff"
        strokeWidth: 6.4
        capStyle: ShapePath.FlatCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M 15 0 L 15 20 M 0 10 L 30 10" }
    }
    ShapePath {
        fillColor: "transparent"
        strokeColor: "#c8102e"
        strokeWidth: 3.8
        capStyle: ShapePath.FlatCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M 15 0 L 15 20 M 0 10 L 30 10" }
    }
}
