// The input control skins: check boxes and radio buttons in each state, text
// fields, the list picker's drop-down button (short, long and three-line
// labels, narrow and wide) and the date field's calendar button:
//   snap --qml tools/snap/samples/InputSkins.qml --density 240 -o inputs.png
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Skins

Rectangle {
    id: sheet
    readonly property var states: ["up", "over", "down", "disabled"]
    readonly property real cell: Device.byDensity(300, 225, 150)
    readonly property real fieldHeight: Device.byDensity(72, 54, 36)
    readonly property real fontSize: Device.byDensity(24, 18, 12)
    implicitWidth: column.implicitWidth + 20
    implicitHeight: column.implicitHeight + 20
    color: "#ffffff"

    Column {
        id: column
        x: 10
        y: 10
        spacing: 8
        Row {
            spacing: 10
            Item { width: sheet.cell * 0.8; height: 20 }
            Repeater { model: sheet.states; Text { width: sheet.cell; text: modelData; horizontalAlignment: Text.AlignHCenter; font.pixelSize: sheet.fontSize } }
        }
        Repeater {
            model: [false, true]
            Row {
                required property bool modelData
                spacing: 10
                Text { width: sheet.cell * 0.8; text: modelData ? "check box, selected" : "check box"; font.pixelSize: sheet.fontSize; anchors.verticalCenter: parent.verticalCenter }
                Repeater {
                    model: sheet.states
                    NimbiCheckBoxSkin {
                        required property string modelData
                        width: sheet.cell
                        text: "Remember me"
                        checked: parent.modelData
                        enabled: modelData !== "disabled"
                        skinState: enabled ? modelData + (checked ? "AndSelected" : "") : skinState
                    }
                }
            }
        }
        Repeater {
            model: [false, true]
            Row {
                required property bool modelData
                spacing: 10
                Text { width: sheet.cell * 0.8; text: modelData ? "radio, selected" : "radio"; font.pixelSize: sheet.fontSize; anchors.verticalCenter: parent.verticalCenter }
                Repeater {
                    model: sheet.states
                    NimbiRadioButtonSkin {
                        required property string modelData
                        width: sheet.cell
                        autoExclusive: false
                        text: "Consignees"
                        checked: parent.modelData
                        enabled: modelData !== "disabled"
                        skinState: enabled ? modelData + (checked ? "AndSelected" : "") : skinState
                    }
                }
            }
        }
        Row {
            spacing: 10
            Text { width: sheet.cell * 0.8; text: "radio, long label"; font.pixelSize: sheet.fontSize }
            NimbiRadioButtonSkin {
                width: sheet.cell * 1.5
                checked: true
                text: "Notices sent to the consignees and to the shipper of the shipment, every kind included"
            }
            NimbiRadioButtonSkin {
                width: sheet.cell * 2
                text: "Shipper's notices only"
            }
        }
        Row {
            spacing: 10
            Text { width: sheet.cell * 0.8; text: "text field"; font.pixelSize: sheet.fontSize; anchors.verticalCenter: parent.verticalCenter }
            NimbiTextInputSkin { width: sheet.cell * 1.4; placeholderText: "User name" }
            NimbiTextInputSkin { width: sheet.cell * 1.4; text: "demo.pella" }
            NimbiTextInputSkin { width: sheet.cell; text: "disabled"; enabled: false }
        }
        Repeater {
            model: [
                { label: "All accounts", w: 1.6 },
                { label: "DRAVON LOGISTIQUE ET TRANSPORTS DU SUD-OUEST\n0123456789\nAgence de Bordeaux", w: 2.2 },
                { label: "DRAVON LOGISTIQUE ET TRANSPORTS DU SUD-OUEST\n0123456789\nAgence de Bordeaux", w: 0.7 }
            ]
            Row {
                required property var modelData
                spacing: 10
                Text { width: sheet.cell * 0.8; text: "drop-down button"; font.pixelSize: sheet.fontSize; anchors.verticalCenter: parent.verticalCenter }
                Repeater {
                    model: ["up", "down", "disabled"]
                    SkinButton {
                        required property string modelData
                        width: sheet.cell * parent.modelData.w
                        label: parent.modelData.label
                        enabled: modelData !== "disabled"
                        requestedSkinState: modelData
                        skin: Component { ComboBoxButtonSkin {} }
                    }
                }
            }
        }
        Row {
            spacing: 10
            Text { width: sheet.cell * 0.8; text: "date field"; font.pixelSize: sheet.fontSize; anchors.verticalCenter: parent.verticalCenter }
            Repeater {
                model: ["up", "down", "disabled"]
                Row {
                    required property string modelData
                    NimbiTextInputSkin { width: sheet.cell * 0.9; text: "29/12/2026"; enabled: modelData !== "disabled" }
                    SkinButton {
                        height: sheet.fieldHeight
                        enabled: modelData !== "disabled"
                        requestedSkinState: modelData
                        skin: Component { DatePickerButtonSkin {} }
                    }
                    Item { width: 10; height: 1 }
                }
            }
        }
    }
}
