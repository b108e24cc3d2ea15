// Network of depots of the network-information tab.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    id: icon
    property color color: "#ffffff"
    viewBoxWidth: 44
    viewBoxHeight: 30

    ShapePath {
        fillColor: "transparent"
        strokeColor: icon.color
        strokeWidth: 2.4
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M 7 22 L 19 7 M 19 7 L 37 11 M 37 11 L 30 24.5 M 30 24.5 L 7 22 M 19 7 L 30 24.5" }
    }
    ShapePath {
        fillColor: icon.color
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 3.2 22 A 3.8 3.8 0 1 0 10.8 22 A 3.8 3.8 0 1 0 3.2 22 Z" }
    }
    ShapePath {
        fillColor: icon.color
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 14.4 7 A 4.6 4.6 0 1 0 23.6 7 A 4.6 4.6 0 1 0 14.4 7 Z" }
    }
    ShapePath {
        fillColor: icon.color
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 33.2 11 A 3.8 3.8 0 1 0 40.8 11 A 3.8 3.8 0 1 0 33.2 11 Z" }
    }
    ShapePath {
        fillColor: icon.color
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 26.2 24.5 A 3.8 3.8 0 1 0 33.8 24.5 A 3.8 3.8 0 1 0 26.2 24.5 Z" }
    }
}
