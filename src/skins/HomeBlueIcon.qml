// Home tab icon, blue: the selected variant.
import QtQuick

HomeIconDrawing {
    color: "#32dbfc"
}
