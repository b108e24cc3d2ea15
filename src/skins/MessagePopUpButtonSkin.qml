import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme

// The buttons of the message pop-ups: the brand's gradient, upside down while
// pressed or under the pointer.
MobileButtonSkin {
    readonly property bool swapped: down || over
    frameColor: "#00475d"
    fillTop: swapped ? NimbiColorUtils.datePickerButtonColorTwo : NimbiColorUtils.datePickerButtonColorOne
    fillBottom: swapped ? NimbiColorUtils.datePickerButtonColorOne : NimbiColorUtils.datePickerButtonColorTwo
    labelColor: NimbiColorUtils.datePickerButtonTextColor
}
