import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme

// A button in the brand's gradient (the search form's search button); the same
// in every state but disabled.
MobileButtonSkin {
    frameColor: "#00475d"
    fillTop: NimbiColorUtils.datePickerButtonColorOne
    fillBottom: NimbiColorUtils.datePickerButtonColorTwo
    labelColor: NimbiColorUtils.datePickerButtonTextColor
}
