// Map pin of the map button.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    viewBoxWidth: 16
    viewBoxHeight: 16

    ShapePath {
        fillColor: "#d9412b"
        strokeColor: "transparent"
        strokeWidth: -1
        fillRule: ShapePath.OddEvenFill
        PathSvg { path: "M 8 0.6 C 4.9 0.6 2.5 3 2.5 6.1 C 2.5 10.2 8 15.4 8 15.4 C 8 15.4 13.5 10.2 13.5 6.1 C 13.5 3 11.1 0.6 8 0.6 Z M 5.8 6.1 A 2.2 2.2 0 1 0 10.2 6.1 A 2.2 2.2 0 1 0 5.8 6.1 Z" }
    }
}
