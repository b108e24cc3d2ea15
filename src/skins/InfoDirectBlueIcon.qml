// Info pro tab icon, blue: the selected variant.
import QtQuick

InfoDirectIconDrawing {
    color: "#32dbfc"
}
