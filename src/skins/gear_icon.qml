// Gear of the settings button.
import QtQuick
import QtQuick.Shapes

VectorIcon {
    viewBoxWidth: 24
    viewBoxHeight: 24

    ShapePath {
        fillColor: "#4d4d4d"
        strokeColor: "transparent"
        strokeWidth: -1
        fillRule: ShapePath.OddEvenFill
        PathSvg { path: "M 19.97 10.09 L 22.90 10.54 L 22.90 13.46 L 19.97 13.91 L 18.99 16.28 L 20.74 18.67 L 18.67 20.74 L 16.28 18.99 L 13.91 19.97 L 13.46 22.90 L 10.54 22.90 L 10.09 19.97 L 7.72 18.99 L 5.33 20.74 L 3.26 18.67 L 5.01 16.28 L 4.03 13.91 L 1.10 13.46 L 1.10 10.54 L 4.03 10.09 L 5.01 7.72 L 3.26 5.33 L 5.33 3.26 L 7.72 5.01 L 10.09 4.03 L 10.54 1.10 L 13.46 1.10 L 13.91 4.03 L 16.28 5.01 L 18.67 3.26 L 20.74 5.33 L 18.99 7.72 Z M 8.4 12 A 3.6 3.6 0 1 0 15.6 12 A 3.6 3.6 0 1 0 8.4 12 Z" }
    }
}
