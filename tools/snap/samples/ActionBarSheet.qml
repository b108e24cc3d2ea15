// The action bar by what a screen puts in it: a title alone, a back button and
// action buttons, a title too long for its room, and a screen's own title
// content in place of the title.
//   snap --qml tools/snap/samples/ActionBarSheet.qml --platform AND --density 240 --size 480x520 -o bar.png
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Components

Rectangle {
    id: sheet
    color: "#f0f0f0"

    component Square: Rectangle {
        width: 20; height: 20; radius: 3
        color: "#3200e6"
    }

    Column {
        width: sheet.width
        spacing: 8
        Repeater {
            model: 4
            ViewNavigator {
                id: navigator
                required property int index
                width: sheet.width
                height: actionBar.implicitHeight
                Component.onCompleted: navigator.pushView([plain, equipped, longTitle, ownTitle][index])
            }
        }
    }
    Component { id: plain; View { title: "My shipments" } }
    Component {
        id: equipped
        View {
            title: "Notices"
            navigationContent: [ Square { color: "#888888"; width: 40 } ]
            actionContent: [ SearchButton {}, TutoButton {}, SettingsButton {} ]
        }
    }
    Component {
        id: longTitle
        View {
            title: "Shipments with anomalies awaiting an instruction of the shipper"
            navigationContent: [ Square { color: "#888888"; width: 40 } ]
            actionContent: [ SettingsButton {} ]
        }
    }
    Component {
        id: ownTitle
        View {
            title: "not shown"
            titleContent: [ Rectangle { width: 160; height: 28; radius: 14; color: "#ffffff"; border.color: "#999999"
                Text { anchors.centerIn: parent; text: "title content"; font.pixelSize: 13 } } ]
            actionContent: [ TutoButton {} ]
        }
    }
}
