// The tab menu's looks: a bar in a row and in a column, its buttons in their
// eight states, and the desktop strip scrolled (its hover states).
//   snap --qml tools/snap/samples/MenuSheet.qml --platform AND --density 240 --size 720x640 -o menu.png
//   snap --qml tools/snap/samples/MenuSheet.qml --platform desktop --size 720x640 -o menu-desktop.png
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Components

Rectangle {
    id: sheet
    color: "#ffffff"

    // Stand-ins for the menu items, with the fields the buttons read.
    component Entry: QtObject {
        property url icon
        property real percentScale: 60
        property bool hasCounter: false
        property string count: ""
        property bool hasVisible: true
        property string label: ""
    }
    readonly property var icons: ["HomeWhiteIcon", "SuiviWhiteIcon", "Info_reseauWhiteIcon",
                                  "Info_destiWhiteIcon", "InfoDirectWhiteIcon", "IntegrationBLWhiteIcon"]
    function entries(n) {
        const out = []
        for (let i = 0; i < n; ++i)
            out.push(entry.createObject(sheet, {
                icon: "qrc:/Nimbi/Skins/" + icons[i] + ".qml",
                percentScale: i === 2 || i === 3 ? 80 : 60,
                hasCounter: i === 1 || i === 3,
                count: i === 1 ? "3" : "12"
            }))
        return out
    }
    Component { id: entry; Entry {} }

    readonly property var states: ["up", "over", "down", "disabled",
                                   "upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected"]
    readonly property var barStates: ["overedTop", "overedMiddle", "overedBottom"]

    Text { x: 8; y: 4; text: "row (\"normal\"), item 1 selected"; font.pixelSize: 12 }
    NimbiButtonBar {
        id: row
        x: 8; y: 22
        width: 360; height: 72
        orientation: "horizontal"
        dataProvider: sheet.entries(5)
        Component.onCompleted: selectedIndex = 1
    }

    Text { x: 8; y: 104; text: "one button per state"; font.pixelSize: 12 }
    Repeater {
        id: single
        model: sheet.states
        Item {
            required property int index
            required property string modelData
            x: 8 + index * 88; y: 122
            width: 86; height: 110
            property alias bar: oneBar
            NimbiButtonBar {
                id: oneBar
                width: 72; height: 72
                orientation: "horizontal"
                dataProvider: sheet.entries(2).slice(1)
            }
            Text { y: 76; width: 86; text: parent.modelData; font.pixelSize: 10; wrapMode: Text.Wrap }
        }
    }

    Text { x: 8; y: 240; text: "column (\"vertical\" on a phone; the desktop strip, scrolled)"; font.pixelSize: 12 }
    NimbiButtonBar {
        id: column
        x: 8; y: 258
        width: 72; height: 360
        orientation: "vertical"
        dataProvider: sheet.entries(6)
        Component.onCompleted: selectedIndex = 2
    }
    Repeater {
        id: scrolled
        model: sheet.barStates
        Item {
            required property int index
            required property string modelData
            x: 120 + index * 110; y: 258
            width: 100; height: 360
            property alias bar: strip
            NimbiButtonBar {
                id: strip
                width: 72; height: 200
                orientation: "vertical"
                dataProvider: sheet.entries(6)
                selectedIndex: 0
            }
            Text { y: 204; text: parent.modelData; font.pixelSize: 10 }
        }
    }

    // The states are put on by hand once the hosts have chosen theirs.
    Timer {
        interval: 60; running: true
        onTriggered: {
            for (let i = 0; i < single.count; ++i) {
                const b = single.itemAt(i).bar.buttonAt(0)
                b.applySkinNow()
                b.skinItem.state = sheet.states[i]
            }
            for (let j = 0; j < scrolled.count; ++j) {
                const bar = scrolled.itemAt(j).bar
                bar.applySkinNow()
                const scroll = bar.skinItem.vScrollBar
                if (!scroll) continue
                scroll.value = j === 0 ? 0 : j === 1 ? scroll.pageSize : scroll.maximum
                bar.skinItem.state = sheet.barStates[j]
            }
        }
    }
}
