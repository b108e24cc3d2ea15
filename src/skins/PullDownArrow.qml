// Arrow of the pull-to-refresh header.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    viewBoxWidth: 20
    viewBoxHeight: 30

    ShapePath {
        fillColor: "#808080"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 7.5 2 L 12.5 2 L 12.5 17.5 L 18 17.5 L 10 28 L 2 17.5 L 7.5 17.5 Z" }
    }
}
