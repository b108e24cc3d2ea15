// Red warning sign: a notice that did not go out.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    viewBoxWidth: 16
    viewBoxHeight: 16

    ShapePath {
        fillColor: "#bd1717"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 8 1 L 15.6 14.6 L 0.4 14.6 Z" }
    }
    ShapePath {
        fillColor: "#ffffff"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 7.1 5.2 L 8.9 5.2 L 8.6 10.3 L 7.4 10.3 Z" }
    }
    ShapePath {
        fillColor: "#ffffff"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 7 12.5 A 1 1 0 1 0 9 12.5 A 1 1 0 1 0 7 12.5 Z" }
    }
}
