pragma ComponentBehavior: Bound
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Components
import Nimbi.Skins as Skins

// The list picker's look: a field-like button showing the chosen entry, and
// the full-stage pop-up with the list of entries and a close button under it.
// What opens and closes the list, and when, is the host's.
Skin {
    id: root
    // The host as its class, which this skin is the default skin of.
    readonly property VersatileComboBox host: hostComponent as VersatileComboBox

    property alias btnSelect: button
    property alias myAlert: alert
    property alias lstPopup: list
    property alias closeButton: closeBtn

    readonly property real fontSize: Device.byDensity(30, 22, 15)
    readonly property real padding: Device.byDensity(20, 15, 10)
    readonly property real rowHeight: Device.byDensity(88, 66, 44)

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    // The chosen entry's text (an account's takes three lines); the prompt
    // until there is one.
    SkinButton {
        id: button
        objectName: "btnSelect"
        anchors.fill: parent
        label: root.host.label.length > 0 ? root.host.label
                                                   : root.host.prompt
        skin: Component { Skins.ComboBoxButtonSkin {} }
    }

    DropDownPopUp {
        id: alert
        objectName: "myAlert"
        title: root.host.prompt

        Item {
            width: parent ? parent.width : 0
            height: parent ? parent.height : 0

            Rectangle {
                objectName: "listBackground"
                width: list.width
                height: list.height
                color: "#ffffff"
            }
            ListView {
                id: list
                objectName: "lstPopup"
                width: parent.width
                height: parent.height - closeBar.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.host.entries
                currentIndex: root.host.listIndex
                delegate: Rectangle {
                    id: row
                    required property int index
                    required property string label
                    objectName: "row" + index
                    width: ListView.view.width
                    height: Math.max(root.rowHeight, rowText.implicitHeight + root.padding)
                    color: ListView.isCurrentItem ? NimbiColorUtils.popUpBoxBgColor
                         : rowArea.pressed ? "#eeeeee" : "#ffffff"
                    Text {
                        id: rowText
                        textFormat: Text.PlainText
                        x: root.padding
                        width: parent.width - 2 * root.padding
                        anchors.verticalCenter: parent.verticalCenter
                        // An entry's label may end in line feeds that only
                        // keep the button's height (the all-accounts entry).
                        text: row.label.replace(/\s+$/, "")
                        font.pixelSize: root.fontSize
                        color: "#333333"
                        wrapMode: Text.Wrap
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: "#d9d9d9"
                    }
                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        onClicked: root.host.listTapped(row.index)
                        onDoubleClicked: root.host.listDoubleTapped()
                    }
                }
            }
            Rectangle {
                id: closeBar
                anchors.bottom: parent.bottom
                width: parent.width
                height: root.rowHeight + root.padding
                color: "#f3f3f3"
                SkinButton {
                    id: closeBtn
                    objectName: "closeButton"
                    anchors.centerIn: parent
                    width: parent.width - 2 * root.padding
                    height: root.rowHeight
                    label: qsTrId("LIST_PICKER_CLOSE")
                    skin: Component { Skins.BlueButtonSkin {} }
                }
            }
        }
    }
}
