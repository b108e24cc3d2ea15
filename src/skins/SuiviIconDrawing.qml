// Lorry of the my-shipments tab.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    id: icon
    property color color: "#ffffff"
    viewBoxWidth: 25.9995
    viewBoxHeight: 26

    ShapePath {
        fillColor: icon.color
        strokeColor: "transparent"
        strokeWidth: -1
        PathSvg { path: "M 1 5.5 L 16.2 5.5 L 16.2 18 L 1 18 Z" }
    }
    ShapePath {
        fillColor: icon.color
        strokeColor: "transparent"
        strokeWidth: -1
        fillRule: ShapePath.OddEvenFill
        PathSvg { path: "M 17.4 9.5 L 22.2 9.5 L 25.2 13.6 L 25.2 18 L 17.4 18 Z M 18.8 11 L 21.5 11 L 23.4 13.8 L 18.8 13.8 Z" }
    }
    ShapePath {
        fillColor: icon.color
        strokeColor: "transparent"
        strokeWidth: -1
        fillRule: ShapePath.OddEvenFill
        PathSvg { path: "M 3.2 21.2 A 2.8 2.8 0 1 0 8.8 21.2 A 2.8 2.8 0 1 0 3.2 21.2 Z M 4.9 21.2 A 1.1 1.1 0 1 0 7.1 21.2 A 1.1 1.1 0 1 0 4.9 21.2 Z" }
    }
    ShapePath {
        fillColor: icon.color
        strokeColor: "transparent"
        strokeWidth: -1
        fillRule: ShapePath.OddEvenFill
        PathSvg { path: "M 17.8 21.2 A 2.8 2.8 0 1 0 23.4 21.2 A 2.8 2.8 0 1 0 17.8 21.2 Z M 19.5 21.2 A 1.1 1.1 0 1 0 21.7 21.2 A 1.1 1.1 0 1 0 19.5 21.2 Z" }
    }
}
