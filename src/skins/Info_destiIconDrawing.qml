// Envelope of the consignee-notices tab.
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
        PathSvg { path: "M 2 6.5 L 28 6.5 L 28 24 L 2 24 Z M 4.2 8.6 L 15 16.8 L 25.8 8.6 L 25.8 11.6 L 15 19.8 L 4.2 11.6 Z" }
    }
}
