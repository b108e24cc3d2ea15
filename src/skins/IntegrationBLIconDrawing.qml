// Delivery note taking in an order: the automatic-integration tab.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    id: icon
    property color color: "#ffffff"
    viewBoxWidth: 45
    viewBoxHeight: 45

    ShapePath {
        fillColor: "transparent"
        strokeColor: icon.color
        strokeWidth: 2.6
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M 13 4 L 29 4 L 37 12 L 37 41 L 13 41 L 13 37" }
    }
    ShapePath {
        fillColor: "transparent"
        strokeColor: icon.color
        strokeWidth: 2.6
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M 13 19 L 13 4" }
    }
    ShapePath {
        fillColor: "transparent"
        strokeColor: icon.color
        strokeWidth: 2.2
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M 29 4 L 29 12 L 37 12" }
    }
    ShapePath {
        fillColor: "transparent"
        strokeColor: icon.color
        strokeWidth: 2.2
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M 25 20 L 32 20 M 25 26 L 32 26 M 25 32 L 32 32 M 18 38 L 32 38" }
    }
    ShapePath {
        fillColor: icon.color
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 2 25 L 11.5 25 L 11.5 19.5 L 21 28 L 11.5 36.5 L 11.5 31 L 2 31 Z" }
    }
}
