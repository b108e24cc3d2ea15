import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui

// The notify-me switch of an area: shows the model's flag and writes it when
// the user ticks or clears it (the model stores it at once).
CheckBox {
    id: box
    property QtObject model: null
    checked: model ? model.isNotified : false
    enabled: model !== null
    font.pixelSize: Device.byDensity(26, 20, 13)
    onToggled: if (model) model.isNotified = checked
}
