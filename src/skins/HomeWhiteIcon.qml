// Home tab icon, white (view box 26 x 26).
import QtQuick

HomeIconDrawing {
    color: "#ffffff"
}
