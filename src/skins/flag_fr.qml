// Flag of France: the fr_FR language choice.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    viewBoxWidth: 30
    viewBoxHeight: 20

    ShapePath {
        fillColor: "#0055a4"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 0 0 L 10 0 L 10 20 L 0 20 Z" }
    }
    ShapePath {
        fillColor: "#ffffff"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 10 0 L 20 0 L 20 20 L 10 20 Z" }
    }
    ShapePath {
        fillColor: "#ef4135"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 20 0 L 30 0 L 30 20 L 20 20 Z" }
    }
}
