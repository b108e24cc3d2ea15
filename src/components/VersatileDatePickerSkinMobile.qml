import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Components

// The date field's look: the date in a read-only text field, the calendar
// button against its right edge, and the spinner pop-up that the button
// opens. The field shows the host's date text whenever it changes.
Skin {
    id: skin

    property alias txtDate: field
    property alias bmp: button
    property alias datePicker: popup

    readonly property real fontSize: Device.byDensity(30, 22, 15)
    readonly property real padding: Device.byDensity(20, 15, 10)
    readonly property real fieldHeight: Device.byDensity(80, 60, 40)

    implicitWidth: 240
    implicitHeight: fieldHeight

    TextField {
        id: field
        objectName: "txtDate"
        // Under the button's square left edge, so the two read as one control.
        width: skin.width - button.width + fieldSkin.cornerEllipse
        height: skin.height
        readOnly: true
        text: skin.hostComponent.dateString
        font.pixelSize: skin.fontSize
        color: "#333333"
        leftPadding: skin.padding
        rightPadding: skin.padding
        verticalAlignment: TextInput.AlignVCenter
        background: NimbiTextInputSkin {
            id: fieldSkin
            control: field
        }
    }
    Button {
        id: button
        objectName: "bmp"
        x: skin.width - width
        width: Math.round(skin.height * 1.25)
        height: skin.height
        background: DatePickerButtonSkin { control: button }
    }

    DateSpinnerPopup {
        id: popup
        objectName: "datePicker"
    }
}
