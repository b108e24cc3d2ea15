// The list picker and the date pickers on a form, closed or with one of them
// open, to look at them without a portal:
//   snap --qml tools/snap/samples/Pickers.qml -o pickers.png
//   snap --qml tools/snap/samples/Pickers.qml --set open=list -o list-open.png
//   snap --qml tools/snap/samples/Pickers.qml --set open=date -o date-open.png
import QtQuick
import Nimbi.Theme
import Nimbi.Components

NimbiView {
    id: screen
    title: "Search"
    // "", "list" or "date": which picker to open once the screen is shown.
    property string open: ""
    property string brand: "PELLA"
    onBrandChanged: NimbiIconFactory.currentBrand = brand
    Component.onCompleted: NimbiIconFactory.currentBrand = brand

    Rectangle { anchors.fill: parent; color: "#f7f7f7" }
    Column {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12
        VersatileComboBox {
            id: accounts
            width: parent.width
            prompt: "Account"
            labelField: "label"
            dataProvider: [
                { label: "All accounts\n\n" },
                { label: "Transports du Nord et de la Picardi\n0045123\nLille Lesquin" },
                { label: "Sud Fret Méditerranée\n0045987\nMarseille Vitrolles" },
                { label: "Atlantique Logistique\n0046001\nNantes Carquefou" }
            ]
            Component.onCompleted: selectedIndex = 1
        }
        VersatileComboBox {
            width: parent.width
            prompt: "Kind"
            labelField: "label"
            dataProvider: [ { label: "All shipments" }, { label: "In progress" }, { label: "Delivered" } ]
        }
        Row {
            width: parent.width
            spacing: 12
            VersatileDatePicker {
                id: from
                width: (parent.width - 12) / 2
                date: new Date(2026, 0, 31)
            }
            VersatileDatePicker {
                width: (parent.width - 12) / 2
            }
        }
    }
    // Tried until the screen stands in its window.
    Timer {
        interval: 20
        repeat: true
        running: (screen.open === "list" && !accounts.listShown)
                 || (screen.open === "date" && !from.datePickerShown)
        onTriggered: screen.open === "list" ? accounts.openList() : from.openPicker()
    }
}
