import QtQuick
import Nimbi.Platform.Ui

// The sign-in box's submit button: red whatever the brand, lighter under the
// pointer and darker while pressed. Disabled, it keeps the rest colours at half
// opacity.
MobileButtonSkin {
    frameColor: over ? "#bc395c" : down ? "#73001e" : "#b6002f"
    fillTop: over ? "#eb4773" : down ? "#910025" : "#e2003a"
    fillBottom: over ? "#d44958" : down ? "#bd001e" : "#c1001f"
}
