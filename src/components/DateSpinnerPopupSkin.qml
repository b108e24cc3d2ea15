import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.I18n
import Nimbi.Components
import Nimbi.Skins as Skins

// The date spinner pop-up's look: a framed box in the brand's date picker
// gradient with the date in words, three wheels (day, month, year) and the OK
// and cancel buttons. The wheels and the host's date stay in step both ways:
// the host's date turns the wheels, a turned wheel writes the host's date, and
// OK takes the date the wheels show at that moment.
Skin {
    id: root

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
        implicitWidth: column.implicitWidth + 2 * root.padding
        implicitHeight: column.implicitHeight + 2 * root.padding
        width: root.width
        height: root.height
        radius: 6 * root.unit
        border.color: "#4d4d4d"
        gradient: Gradient {
            GradientStop { position: 0; color: NimbiColorUtils.datePickerGradientColorOne }
            GradientStop { position: 0.45; color: NimbiColorUtils.datePickerGradientColorTwo }
            GradientStop { position: 0.55; color: NimbiColorUtils.datePickerGradientColorThree }
            GradientStop { position: 1; color: NimbiColorUtils.datePickerGradientColorFour }
        }

        Column {
            id: column
            x: root.padding
            y: root.padding
            spacing: root.padding

            Text {
                id: dateLabel
                objectName: "currentDateLabel"
                width: wheels.width
                horizontalAlignment: Text.AlignHCenter
                text: root.hostComponent.currentDate
                      ? root.hostComponent.currentDate.toLocaleDateString(root.locale, Locale.LongFormat)
                      : ""
                font.pixelSize: root.fontSize
                font.bold: true
                color: "#333333"
                wrapMode: Text.Wrap
            }
            Rectangle {
                id: wheels
                width: wheelRow.width + 2 * root.padding
                height: wheelRow.height
                radius: 4 * root.unit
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
                    x: root.padding
                    readonly property real rowHeight: root.fontSize * 2.4
                    spacing: root.padding

                    SpinWheel {
                        id: days
                        onRebuilt: root.showHostDate()
                        font.pixelSize: root.fontSize
                        rowHeight: wheelRow.rowHeight
                        objectName: "daySpinner"
                        width: root.fontSize * 3
                        model: root.hostComponent.daysInMonth
                        text: (i) => String(i + 1)
                        onPicked: (i) => root.hostComponent.day = i + 1
                    }
                    SpinWheel {
                        id: months
                        onRebuilt: root.showHostDate()
                        font.pixelSize: root.fontSize
                        rowHeight: wheelRow.rowHeight
                        objectName: "monthSpinner"
                        width: root.fontSize * 7
                        model: 12
                        text: (i) => root.locale.standaloneMonthName(i, Locale.LongFormat)
                        onPicked: (i) => root.hostComponent.month = i
                    }
                    SpinWheel {
                        id: years
                        onRebuilt: root.showHostDate()
                        font.pixelSize: root.fontSize
                        rowHeight: wheelRow.rowHeight
                        objectName: "yearSpinner"
                        width: root.fontSize * 4.5
                        model: root.lastYear - root.firstYear + 1
                        text: (i) => String(root.firstYear + i)
                        onPicked: (i) => root.hostComponent.year = root.firstYear + i
                    }
                }
            }
            Row {
                id: buttons
                spacing: root.padding
                anchors.right: parent.right
                readonly property real buttonHeight: Math.max(cancel.implicitHeight, ok.implicitHeight)
                SkinButton {
                    id: cancel
                    objectName: "cancelButton"
                    label: qsTrId("DATE_PICKER_CANCEL")
                    width: Math.max(wheels.width / 3, implicitWidth)
                    height: buttons.buttonHeight
                    skin: Component { Skins.ButtonSkin {} }
                    onClicked: root.hostComponent.cancel()
                }
                SkinButton {
                    id: ok
                    objectName: "okButton"
                    label: qsTrId("POPUP_OK")
                    width: Math.max(wheels.width / 3, implicitWidth)
                    height: buttons.buttonHeight
                    skin: Component { Skins.BlueButtonSkin {} }
                    onClicked: {
                        // What the wheels show now, even mid-turn.
                        root.hostComponent.setYearMonthDay(root.firstYear + years.currentIndex,
                                                           months.currentIndex, days.currentIndex + 1)
                        root.hostComponent.accept()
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
        days.show(root.hostComponent.day - 1)
        months.show(root.hostComponent.month)
        years.show(root.hostComponent.year - root.firstYear)
    }
    Connections {
        target: root.hostComponent
        function onCurrentDateChanged() { root.showHostDate() }
    }
    Component.onCompleted: showHostDate()

    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { target: root; opacity: 0.5 } },
        State { name: "closed"; PropertyChanges { target: box; visible: false } },
        State { name: "disabledAndClosed"; PropertyChanges { target: box; visible: false } }
    ]
}
