// Bell of the notice counter button.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    viewBoxWidth: 16
    viewBoxHeight: 16

    ShapePath {
        fillColor: "#555555"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 8 1.3 C 8.8 1.3 9.3 1.8 9.3 2.6 C 11.6 3.2 12.8 5.2 12.8 7.7 L 12.8 10.7 L 14.4 12.6 L 1.6 12.6 L 3.2 10.7 L 3.2 7.7 C 3.2 5.2 4.4 3.2 6.7 2.6 C 6.7 1.8 7.2 1.3 8 1.3 Z" }
    }
    ShapePath {
        fillColor: "#555555"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 6.1 13.6 L 9.9 13.6 C 9.9 14.6 9.1 15.4 8 15.4 C 6.9 15.4 6.1 14.6 6.1 13.6 Z" }
    }
}
