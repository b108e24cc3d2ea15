import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Components

// The list picker's look: a field-like button showing the chosen entry, and
// the full-stage pop-up with the list of entries and a close button under it.
// What opens and closes the list, and when, is the host's.
Skin {
    id: skin

    property alias btnSelect: button
    property alias myAlert: alert
    property alias lstPopup: list
    property alias closeButton: closeBtn

    readonly property real fontSize: Device.byDensity(30, 22, 15)
    readonly property real padding: Device.byDensity(20, 15, 10)
    readonly property real rowHeight: Device.byDensity(88, 66, 44)

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    Button {
        id: button
        objectName: "btnSelect"
        anchors.fill: parent
        // The chosen entry's text (an account's takes three lines); the prompt
        // until there is one.
        text: skin.hostComponent.label.length > 0 ? skin.hostComponent.label
                                                  : skin.hostComponent.prompt
        font.pixelSize: skin.fontSize
        leftPadding: skin.padding
        topPadding: skin.padding / 2
        bottomPadding: skin.padding / 2
        // The label never runs under the drop-down segment, at any width.
        rightPadding: Math.max(skin.padding + buttonSkin.segmentMargin,
                               buttonSkin.segmentWidth + skin.padding / 2)
        implicitWidth: 240
        implicitHeight: Math.max(buttonSkin.implicitHeight,
                                 contentItem.implicitHeight + topPadding + bottomPadding)
        contentItem: Text {
            objectName: "btnSelectLabel"
            text: button.text
            font: button.font
            color: skin.hostComponent.label.length > 0 ? "#333333" : "#8c8c8c"
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            maximumLineCount: 3
        }
        background: ComboBoxButtonSkin {
            id: buttonSkin
            control: button
        }
    }

    DropDownPopUp {
        id: alert
        objectName: "myAlert"
        title: skin.hostComponent.prompt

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
                model: skin.hostComponent.entries
                currentIndex: skin.hostComponent.listIndex
                delegate: Rectangle {
                    id: row
                    required property int index
                    required property string label
                    objectName: "row" + index
                    width: ListView.view.width
                    height: Math.max(skin.rowHeight, rowText.implicitHeight + skin.padding)
                    color: ListView.isCurrentItem ? NimbiColorUtils.popUpBoxBgColor
                         : rowArea.pressed ? "#eeeeee" : "#ffffff"
                    Text {
                        id: rowText
                        x: skin.padding
                        width: parent.width - 2 * skin.padding
                        anchors.verticalCenter: parent.verticalCenter
                        // An entry's label may end in line feeds that only
                        // keep the button's height (the all-accounts entry).
                        text: row.label.replace(/\s+$/, "")
                        font.pixelSize: skin.fontSize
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
                        onClicked: skin.hostComponent.listTapped(row.index)
                        onDoubleClicked: skin.hostComponent.listDoubleTapped()
                    }
                }
            }
            Rectangle {
                id: closeBar
                anchors.bottom: parent.bottom
                width: parent.width
                height: closeBtn.implicitHeight + skin.padding
                color: "#f3f3f3"
                Button {
                    id: closeBtn
                    objectName: "closeButton"
                    anchors.centerIn: parent
                    width: parent.width - 2 * skin.padding
                    implicitHeight: skin.rowHeight
                    text: qsTrId("LIST_PICKER_CLOSE")
                    font.pixelSize: skin.fontSize
                    font.bold: true
                    contentItem: Text {
                        text: closeBtn.text
                        font: closeBtn.font
                        color: NimbiColorUtils.datePickerButtonTextColor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: Device.byDensity(12, 6, 6) / 2
                        gradient: Gradient {
                            GradientStop { position: 0; color: closeBtn.down ? NimbiColorUtils.datePickerButtonColorTwo : NimbiColorUtils.datePickerButtonColorOne }
                            GradientStop { position: 1; color: closeBtn.down ? NimbiColorUtils.datePickerButtonColorOne : NimbiColorUtils.datePickerButtonColorTwo }
                        }
                    }
                }
            }
        }
    }
}
