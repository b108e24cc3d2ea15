// Automatic-integration tab icon, blue: the selected variant.
import QtQuick

IntegrationBLIconDrawing {
    color: "#32dbfc"
}
