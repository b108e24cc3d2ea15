// Warning sign of the info pro tab (shipments with anomalies).
import QtQuick
import QtQuick.Shapes

VectorIcon {
    id: icon
    property color color: "#ffffff"
    viewBoxWidth: 30
    viewBoxHeight: 30

    ShapePath {
        fillColor: icon.color
        strokeColor: "transparent"
        strokeWidth: -1
        fillRule: ShapePath.OddEvenFill
        PathSvg { path: "M 15 2.5 L 28.6 26.8 L 1.4 26.8 Z M 13.5 10 L 16.5 10 L 16 19.6 L 14 19.6 Z M 13.3 23.1 A 1.7 1.7 0 1 0 16.7 23.1 A 1.7 1.7 0 1 0 13.3 23.1 Z" }
    }
}
