// Automatic-integration tab icon, white (view box 45 x 45).
import QtQuick

IntegrationBLIconDrawing {
    color: "#ffffff"
}
