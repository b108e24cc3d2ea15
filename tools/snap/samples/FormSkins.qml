// The sign-in form in each of its skin states, the busy overlay and a
// settings panel, enabled and disabled (they look the same):
//   snap --qml tools/snap/samples/FormSkins.qml --locale en_US --size 1700x900 -o forms.png
// (at density 240 --size 2550x1350, at 320 --size 3400x1800)
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Components
import Nimbi.Skins
import Nimbi.Views

Rectangle {
    id: sheet
    readonly property real boxWidth: Device.byDensity(640, 480, 320)
    readonly property real fontSize: Device.byDensity(24, 18, 12)
    implicitWidth: column.implicitWidth + 20
    implicitHeight: column.implicitHeight + 20
    color: "#dcdcdc"

    Column {
        id: column
        x: 10
        y: 10
        spacing: 10
        Row {
            spacing: 10
            Repeater {
                model: ["normal", "logging", "disabled", "invalidLogin", "loginFault"]
                Column {
                    required property string modelData
                    spacing: 4
                    Text { text: "LoginBox: " + modelData; font.pixelSize: sheet.fontSize }
                    LoginBox {
                        width: sheet.boxWidth
                        title: "Nimbi"
                        username: "demo.pella"
                        password: "secret"
                        isRememberMeSelected: true
                        requestedSkinState: modelData
                    }
                }
            }
        }
        Row {
            spacing: 10
            Repeater {
                model: [true, false]
                Column {
                    required property bool modelData
                    spacing: 4
                    Text { text: "BusyGroup, " + (modelData ? "enabled" : "disabled"); font.pixelSize: sheet.fontSize }
                    Item {
                        width: sheet.boxWidth
                        height: sheet.boxWidth * 0.6
                        Text { anchors.centerIn: parent; text: "what runs under it"; font.pixelSize: sheet.fontSize * 1.5 }
                        BusyGroup { anchors.fill: parent; text: "Loading"; enabled: modelData }
                    }
                }
            }
            Repeater {
                model: [true, false]
                Column {
                    required property bool modelData
                    spacing: 4
                    Text { text: "SettingsMenu, " + (modelData ? "enabled" : "disabled"); font.pixelSize: sheet.fontSize }
                    SettingsMenu {
                        width: sheet.boxWidth
                        visible: true
                        enabled: modelData
                        NimbiRadioButtonSkin { width: sheet.boxWidth * 0.8; text: "All notices"; checked: true }
                        NimbiRadioButtonSkin { width: sheet.boxWidth * 0.8; text: "Consignees" }
                        NimbiCheckBoxSkin { width: sheet.boxWidth * 0.8; text: "Notify me" }
                    }
                }
            }
        }
    }
}
