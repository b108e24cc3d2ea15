// A list screen on the base view, to look at the base view's pieces:
//   snap --qml tools/snap/samples/ListScreen.qml -o list.png
//   snap --qml tools/snap/samples/ListScreen.qml --set showSettings=true -o settings.png
//   snap --qml tools/snap/samples/ListScreen.qml --set pullState=release -o pull.png
//   snap --qml tools/snap/samples/ListScreen.qml --platform desktop -o desktop.png
//   snap --qml tools/snap/samples/ListScreen.qml --wait 1400 -o fading-bar.png
import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Components
import Nimbi.Skins

NimbiView {
    id: screen
    title: "Network information"
    hasRefresh: true
    property bool showSettings: false
    property string pullState: ""
    property int topOffset: 0

    settingsMenu: Component {
        SettingsMenu {
            Label { text: "Notify me"; font.bold: true }
            NimbiCheckBoxSkin { text: "New messages"; checked: true }
            NimbiRadioButtonSkin { width: 300; text: "All"; checked: true }
            NimbiRadioButtonSkin { width: 300; text: "Today" }
        }
    }
    actionContent: [ TutoButton {}, SettingsButton {} ]

    ListView {
        id: list
        anchors.fill: parent
        model: 30
        delegate: Rectangle {
            width: ListView.view.width
            height: 56
            color: index % 2 ? "#f5f5f5" : "#ffffff"
            Text { x: 12; anchors.verticalCenter: parent.verticalCenter; text: "Message " + (index + 1) }
        }
        Component.onCompleted: screen.scrollerContent = list
    }

    Timer {
        // After the first layout: what the options ask to be shown.
        interval: 1
        running: true
        onTriggered: {
            if (screen.topOffset > 0)
                screen.scrollerTop = screen.topOffset
            if (screen.showSettings)
                screen.displaySettingsMenu()
            if (screen.pullState && screen.pullDown) {
                screen.pullDown.skinItem.state = screen.pullState
                list.contentY = -90
            }
        }
    }
}
