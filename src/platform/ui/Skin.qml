import QtQuick
import Nimbi.Platform.Ui

// Base of every skin: it fills its host, which it reaches as hostComponent.
Item {
    id: skin
    required property Item hostComponent
}
