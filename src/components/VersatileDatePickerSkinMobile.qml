import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Components
import Nimbi.Skins as Skins

// The date field's look: the date in a read-only text field, the calendar
// button against its right edge, and the spinner pop-up that the button
// opens. The field shows the host's date text whenever it changes.
Skin {
    id: root
    // The host as its class, which this skin is the default skin of.
    readonly property VersatileDatePicker host: hostComponent as VersatileDatePicker

    property alias txtDate: field
    property alias bmp: button
    property alias datePicker: popup

    implicitWidth: Device.byDensity(400, 300, 200)
    implicitHeight: field.implicitHeight

    Skins.NimbiTextInputSkin {
        id: field
        objectName: "txtDate"
        // Under the button's square left edge, so the two read as one control.
        width: root.width - button.width + cornerRadius
        height: root.height
        readOnly: true
        text: root.host.dateString
    }
    SkinButton {
        id: button
        objectName: "bmp"
        x: root.width - width
        width: Math.round(root.height * 1.25)
        height: root.height
        skin: Component { Skins.DatePickerButtonSkin {} }
    }

    DateSpinnerPopup {
        id: popup
        objectName: "datePicker"
    }
}
