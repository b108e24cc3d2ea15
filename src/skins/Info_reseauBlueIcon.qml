// Network-information tab icon, blue: the selected variant.
import QtQuick

Info_reseauIconDrawing {
    color: "#32dbfc"
}
