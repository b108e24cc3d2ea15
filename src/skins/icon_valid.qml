// Green tick: a shipment in order, a notice that went out.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    viewBoxWidth: 16
    viewBoxHeight: 16

    ShapePath {
        fillColor: "#199300"
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 0.5 8 A 7.5 7.5 0 1 0 15.5 8 A 7.5 7.5 0 1 0 0.5 8 Z" }
    }
    ShapePath {
        fillColor: "transparent"
        strokeColor: "#ffffff"
        strokeWidth: 2
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M 4.3 8.3 L 7 11 L 11.8 5.3" }
    }
}
