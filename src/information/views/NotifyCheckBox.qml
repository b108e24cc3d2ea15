import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Skins

// The notify-me switch of an area: shows the model's flag and writes it when
// the user ticks or clears it (the model stores it at once). A tick breaks the
// box's tie to the flag; it is tied again at once, so that the area's other
// switch (callout and panel show the same flag) still moves this one.
NimbiCheckBoxSkin {
    id: box
    property QtObject model: null
    checked: model ? model.isNotified : false
    enabled: model !== null
    font.pixelSize: Device.byDensity(26, 20, 13)
    onToggled: {
        if (model) model.isNotified = checked
        checked = Qt.binding(() => box.model ? box.model.isNotified : false)
    }
}
