// Info pro tab icon, white (view box 30 x 30).
import QtQuick

InfoDirectIconDrawing {
    color: "#ffffff"
}
