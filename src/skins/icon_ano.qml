// Orange exclamation disc: a shipment that awaits an instruction.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    viewBoxWidth: 16
    viewBoxHeight: 16

    ShapePath {
        fillColor: "#f28920"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 0.5 8 A 7.5 7.5 0 1 0 15.5 8 A 7.5 7.5 0 1 0 0.5 8 Z" }
    }
    ShapePath {
        fillColor: "#ffffff"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 7 3.4 L 9 3.4 L 8.7 9.7 L 7.3 9.7 Z" }
    }
    ShapePath {
        fillColor: "#ffffff"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 6.75 12.1 A 1.25 1.25 0 1 0 9.25 12.1 A 1.25 1.25 0 1 0 6.75 12.1 Z" }
    }
}
