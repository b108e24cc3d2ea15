// Consignee-notices tab icon, blue: the selected variant.
import QtQuick

Info_destiIconDrawing {
    color: "#32dbfc"
}
