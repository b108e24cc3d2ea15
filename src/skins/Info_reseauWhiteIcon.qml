// Network-information tab icon, white (view box 44 x 30).
import QtQuick

Info_reseauIconDrawing {
    color: "#ffffff"
}
