// My-shipments tab icon, white (view box 25.9995 x 26).
import QtQuick

SuiviIconDrawing {
    color: "#ffffff"
}
