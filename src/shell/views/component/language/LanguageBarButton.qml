import QtQuick
import Nimbi.Platform.Ui

// A button of the language bar: its item (a language: `label`, the locale id,
// and `icon`, the address of its flag drawing) and the bar skin that made it.
SkinButton {
    property var itemData
    property Item barSkin
}
