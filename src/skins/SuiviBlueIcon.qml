// My-shipments tab icon, blue: the selected variant.
import QtQuick

SuiviIconDrawing {
    color: "#32dbfc"
}
