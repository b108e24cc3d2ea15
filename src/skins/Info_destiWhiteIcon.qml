// Consignee-notices tab icon, white (view box 30 x 30).
import QtQuick

Info_destiIconDrawing {
    color: "#ffffff"
}
