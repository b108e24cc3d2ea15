import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.I18n
import Nimbi.Components
import Nimbi.Skins as Skins

// What the date spinner pop-up holds: the date in words, three wheels (day,
// month, year) and the OK and cancel buttons. The wheels and the pop-up's
// date stay in step both ways: the pop-up's date turns the wheels, a turned
// wheel writes the pop-up's date, and OK takes the date the wheels show at
// that moment.
Column {
    id: root

    required property DateSpinnerPopup popup

    property alias currentDateLabel: dateLabel
    property alias okButton: ok
    property alias cancelButton: cancel
    property alias daySpinner: days
    property alias monthSpinner: months
    property alias yearSpinner: years

    // The density's unit, made smaller on a stage too narrow for the pop-up at
    // that unit (a 480-wide phone of density 320): the wheels, their texts and
    // gaps shrink together so that the whole pop-up, frame included, stays
    // inside the stage with a margin on either side.
    readonly property real densityUnit: Device.byDensity(2, 1.5, 1)
    readonly property real stageWidth: Window.width
    readonly property real framePadding: popup.skinItem && popup.skinItem.padding !== undefined
                                         ? popup.skinItem.padding : 0
    readonly property real stageMargin: Device.byDensity(16, 12, 8)
    // The wheels' width is this many units (their three widths, two gaps and
    // their own padding).
    readonly property real wheelsUnits: 15 * (3 + 7 + 4.5) + 4 * 12
    readonly property real unit: stageWidth > 0
        ? Math.min(densityUnit, (stageWidth - 2 * (framePadding + stageMargin)) / wheelsUnits)
        : densityUnit
    readonly property real fontSize: 15 * unit
    readonly property real padding: 12 * unit
    readonly property var locale: Qt.locale(ResourceManager.locale)
    // The years offered: twenty back and ten ahead of this year, stretched to
    // reach the date shown.
    readonly property int thisYear: new Date().getFullYear()
    readonly property int firstYear: Math.min(thisYear - 20, popup.year > 0 ? popup.year : thisYear)
    readonly property int lastYear: Math.max(thisYear + 10, popup.year)

    spacing: padding

    Text {
        id: dateLabel
        objectName: "currentDateLabel"
        textFormat: Text.PlainText
        width: wheels.width
        horizontalAlignment: Text.AlignHCenter
        text: root.popup.currentDate
              ? root.popup.currentDate.toLocaleDateString(root.locale, Locale.LongFormat) : ""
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
                objectName: "daySpinner"
                font.pixelSize: root.fontSize
                rowHeight: wheelRow.rowHeight
                width: root.fontSize * 3
                model: root.popup.daysInMonth
                text: (i) => String(i + 1)
                onPicked: (i) => root.popup.day = i + 1
                onRebuilt: root.showPopupDate()
            }
            SpinWheel {
                id: months
                objectName: "monthSpinner"
                font.pixelSize: root.fontSize
                rowHeight: wheelRow.rowHeight
                width: root.fontSize * 7
                model: 12
                text: (i) => root.locale.standaloneMonthName(i, Locale.LongFormat)
                onPicked: (i) => root.popup.month = i
                onRebuilt: root.showPopupDate()
            }
            SpinWheel {
                id: years
                objectName: "yearSpinner"
                font.pixelSize: root.fontSize
                rowHeight: wheelRow.rowHeight
                width: root.fontSize * 4.5
                model: root.lastYear - root.firstYear + 1
                text: (i) => String(root.firstYear + i)
                onPicked: (i) => root.popup.year = root.firstYear + i
                onRebuilt: root.showPopupDate()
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
            onClicked: root.popup.cancel()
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
                root.popup.setYearMonthDay(root.firstYear + years.currentIndex,
                                           months.currentIndex, days.currentIndex + 1)
                root.popup.accept()
            }
        }
    }

    // The pop-up's date turns the wheels.
    function showPopupDate() {
        days.show(popup.day - 1)
        months.show(popup.month)
        years.show(popup.year - firstYear)
    }
    Connections {
        target: root.popup
        function onCurrentDateChanged() { root.showPopupDate() }
    }
    Component.onCompleted: showPopupDate()
}
