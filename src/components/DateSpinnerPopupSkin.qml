import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.I18n
import Nimbi.Components

// The date spinner pop-up's look: a framed box in the brand's date picker
// gradient with the date in words, three wheels (day, month, year) and the OK
// and cancel buttons. The wheels and the host's date stay in step both ways:
// the host's date turns the wheels, a turned wheel writes the host's date, and
// OK takes the date the wheels show at that moment.
Skin {
    id: skin

    property alias chrome: box
    property alias contentGroup: extra
    property alias currentDateLabel: dateLabel
    property alias okButton: ok
    property alias cancelButton: cancel
    property alias daySpinner: days
    property alias monthSpinner: months
    property alias yearSpinner: years

    readonly property real unit: Device.byDensity(2, 1.5, 1)
    readonly property real fontSize: 15 * unit
    readonly property real padding: 12 * unit
    readonly property var locale: Qt.locale(ResourceManager.locale)
    // The years offered: twenty back and ten ahead of this year, stretched to
    // reach the date shown.
    readonly property int thisYear: new Date().getFullYear()
    readonly property int firstYear: Math.min(thisYear - 20, hostComponent.year > 0 ? hostComponent.year : thisYear)
    readonly property int lastYear: Math.max(thisYear + 10, hostComponent.year)

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    Rectangle {
        id: box
        objectName: "chrome"
        implicitWidth: column.implicitWidth + 2 * skin.padding
        implicitHeight: column.implicitHeight + 2 * skin.padding
        width: skin.width
        height: skin.height
        radius: 6 * skin.unit
        border.color: "#4d4d4d"
        gradient: Gradient {
            GradientStop { position: 0; color: NimbiColorUtils.datePickerGradientColorOne }
            GradientStop { position: 0.45; color: NimbiColorUtils.datePickerGradientColorTwo }
            GradientStop { position: 0.55; color: NimbiColorUtils.datePickerGradientColorThree }
            GradientStop { position: 1; color: NimbiColorUtils.datePickerGradientColorFour }
        }

        Column {
            id: column
            x: skin.padding
            y: skin.padding
            spacing: skin.padding

            Text {
                id: dateLabel
                objectName: "currentDateLabel"
                width: wheels.width
                horizontalAlignment: Text.AlignHCenter
                text: skin.hostComponent.currentDate
                      ? skin.hostComponent.currentDate.toLocaleDateString(skin.locale, Locale.LongFormat)
                      : ""
                font.pixelSize: skin.fontSize
                font.bold: true
                color: "#333333"
                wrapMode: Text.Wrap
            }
            Rectangle {
                id: wheels
                width: wheelRow.width + 2 * skin.padding
                height: wheelRow.height
                radius: 4 * skin.unit
                color: "#ffffff"
                border.color: "#b2b2b2"
                // The band of the chosen values.
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: wheelRow.rowHeight
                    color: NimbiColorUtils.popUpBoxBgColor
                    opacity: 0.6
                }
                Row {
                    id: wheelRow
                    x: skin.padding
                    readonly property real rowHeight: skin.fontSize * 2.4
                    spacing: skin.padding

                    SpinWheel {
                        id: days
                        onRebuilt: skin.showHostDate()
                        font.pixelSize: skin.fontSize
                        rowHeight: wheelRow.rowHeight
                        objectName: "daySpinner"
                        width: skin.fontSize * 3
                        model: skin.hostComponent.daysInMonth
                        text: (i) => String(i + 1)
                        onPicked: (i) => skin.hostComponent.day = i + 1
                    }
                    SpinWheel {
                        id: months
                        onRebuilt: skin.showHostDate()
                        font.pixelSize: skin.fontSize
                        rowHeight: wheelRow.rowHeight
                        objectName: "monthSpinner"
                        width: skin.fontSize * 7
                        model: 12
                        text: (i) => skin.locale.standaloneMonthName(i, Locale.LongFormat)
                        onPicked: (i) => skin.hostComponent.month = i
                    }
                    SpinWheel {
                        id: years
                        onRebuilt: skin.showHostDate()
                        font.pixelSize: skin.fontSize
                        rowHeight: wheelRow.rowHeight
                        objectName: "yearSpinner"
                        width: skin.fontSize * 4.5
                        model: skin.lastYear - skin.firstYear + 1
                        text: (i) => String(skin.firstYear + i)
                        onPicked: (i) => skin.hostComponent.year = skin.firstYear + i
                    }
                }
            }
            Row {
                spacing: skin.padding
                anchors.right: parent.right
                Button {
                    id: cancel
                    objectName: "cancelButton"
                    text: qsTrId("DATE_PICKER_CANCEL")
                    font.pixelSize: skin.fontSize
                    implicitWidth: Math.max(wheels.width / 3, contentItem.implicitWidth + 2 * skin.padding)
                    implicitHeight: skin.fontSize * 2.6
                    onClicked: skin.hostComponent.cancel()
                    contentItem: Text {
                        text: cancel.text
                        font: cancel.font
                        color: "#333333"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: 4 * skin.unit
                        border.color: "#b2b2b2"
                        color: cancel.down ? "#dbdbdb" : "#f3f3f3"
                    }
                }
                Button {
                    id: ok
                    objectName: "okButton"
                    text: qsTrId("POPUP_OK")
                    font.pixelSize: skin.fontSize
                    font.bold: true
                    implicitWidth: Math.max(wheels.width / 3, contentItem.implicitWidth + 2 * skin.padding)
                    implicitHeight: skin.fontSize * 2.6
                    onClicked: {
                        // What the wheels show now, even mid-turn.
                        skin.hostComponent.setYearMonthDay(skin.firstYear + years.currentIndex,
                                                           months.currentIndex, days.currentIndex + 1)
                        skin.hostComponent.accept()
                    }
                    contentItem: Text {
                        text: ok.text
                        font: ok.font
                        color: NimbiColorUtils.datePickerButtonTextColor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: 4 * skin.unit
                        gradient: Gradient {
                            GradientStop { position: 0; color: ok.down ? NimbiColorUtils.datePickerButtonColorTwo : NimbiColorUtils.datePickerButtonColorOne }
                            GradientStop { position: 1; color: ok.down ? NimbiColorUtils.datePickerButtonColorOne : NimbiColorUtils.datePickerButtonColorTwo }
                        }
                    }
                }
            }
            Item {
                id: extra
                objectName: "contentGroup"
                width: wheels.width
                height: childrenRect.height
            }
        }
    }

    // The host's date turns the wheels.
    function showHostDate() {
        days.show(skin.hostComponent.day - 1)
        months.show(skin.hostComponent.month)
        years.show(skin.hostComponent.year - skin.firstYear)
    }
    Connections {
        target: skin.hostComponent
        function onCurrentDateChanged() { skin.showHostDate() }
    }
    Component.onCompleted: showHostDate()

    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } },
        State { name: "closed"; PropertyChanges { target: box; visible: false } },
        State { name: "disabledAndClosed"; PropertyChanges { target: box; visible: false } }
    ]
}
