// A neutral flag for a language without a flag drawing of its own: a grey
// field with a white band.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    viewBoxWidth: 30
    viewBoxHeight: 20

    ShapePath {
        fillColor: "#9a9a9a"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 0 0 L 30 0 L 30 20 L 0 20 Z" }
    }
    ShapePath {
        fillColor: "#ffffff"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 0 8 L 30 8 L 30 12 L 0 12 Z" }
    }
}
