import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui

// A date field of the search form: the date as a short text, changed a day at
// a time. Reading `date` gives the current moment while no date was set.
Row {
    id: field
    property date date: new Date()
    readonly property bool datePickerShown: false
    readonly property string dateString: Qt.formatDate(date, Locale.ShortFormat)
    signal dateSelected()
    spacing: 4
    onDateChanged: dateSelected()

    function shift(days) {
        const d = new Date(date.getTime())
        d.setDate(d.getDate() + days)
        date = d
    }
    Button {
        objectName: "previousDay"
        text: "‹"
        height: Device.byDensity(72, 54, 36); width: height
        onClicked: field.shift(-1)
    }
    Text {
        objectName: "dateText"
        anchors.verticalCenter: parent.verticalCenter
        width: field.width - 2 * (Device.byDensity(72, 54, 36) + 4)
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: field.dateString
        font.pixelSize: Device.byDensity(26, 20, 13)
    }
    Button {
        objectName: "nextDay"
        text: "›"
        height: Device.byDensity(72, 54, 36); width: height
        onClicked: field.shift(1)
    }
}
