// Every push-button skin in each of its states, one row per skin:
//   snap --qml tools/snap/samples/ButtonSkins.qml --brand TOVAL -o buttons.png
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Skins
import Nimbi.Components
import Nimbi.Views

Rectangle {
    id: sheet
    readonly property var states: ["up", "over", "down", "disabled"]
    readonly property real cell: Device.byDensity(260, 200, 140)
    readonly property real rowHeight: Device.byDensity(110, 84, 56)
    implicitWidth: column.implicitWidth + 20
    implicitHeight: column.implicitHeight + 20
    color: "#f4f4f4"

    component Row_: Row {
        id: row
        required property string name
        required property Component look
        property string text: "Label"
        property color chrome: "#cccccc"
        property color cellColor: "transparent"
        property bool square: false
        // The height the screens give the button; 0 keeps its own.
        property real buttonHeight: Device.byDensity(72, 54, 36)
        spacing: 10
        Text { width: sheet.cell * 1.3; height: sheet.rowHeight; text: row.name; verticalAlignment: Text.AlignVCenter; font.pixelSize: Device.byDensity(24, 18, 12) }
        Repeater {
            model: sheet.states
            Rectangle {
                required property string modelData
                color: row.cellColor
                width: sheet.cell
                height: sheet.rowHeight
                SkinButton {
                    // A host that tints its skin.
                    property color chromeColor: row.chrome
                    anchors.centerIn: parent
                    height: Math.min(row.buttonHeight > 0 ? row.buttonHeight : implicitHeight, sheet.rowHeight - 8)
                    width: row.square ? height : Math.max(implicitWidth, sheet.cell * 0.8)
                    label: row.text
                    skin: row.look
                    enabled: modelData !== "disabled"
                    requestedSkinState: modelData
                }
            }
        }
    }

    Column {
        id: column
        x: 10
        y: 10
        spacing: 6
        Row {
            spacing: 10
            Item { width: sheet.cell * 1.3; height: 20 }
            Repeater { model: sheet.states; Text { width: sheet.cell; text: modelData; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Device.byDensity(24, 18, 12) } }
        }
        Row_ { name: "LoginButtonSkin"; text: "Sign in"; look: Component { LoginButtonSkin {} } }
        Row_ { name: "BlueButtonSkin"; text: "Search"; look: Component { BlueButtonSkin {} } }
        Row_ { name: "MessagePopUpButtonSkin"; text: "OK"; look: Component { MessagePopUpButtonSkin {} } }
        Row_ { name: "ButtonSkin"; text: "Button"; look: Component { ButtonSkin {} } }
        Row_ { name: "LinkButtonSkin"; text: "Forgotten identifier?"; buttonHeight: 0; look: Component { LinkButtonSkin {} } }
        Row_ { name: "MapButtonSkin"; square: true; buttonHeight: Device.byDensity(60, 45, 30); look: Component { MapButtonSkin {} } }
        Row_ { name: "MapButtonSkin, tinted"; square: true; buttonHeight: Device.byDensity(60, 45, 30); chrome: "#4c8fd6"; look: Component { MapButtonSkin {} } }
        Row_ { name: "DisconnectButtonSkin"; look: Component { DisconnectButtonSkin {} } }
        Row_ { name: "ButtonTutoPrevSkin, untinted"; cellColor: "#99000000"; square: true; look: Component { ButtonTutoPrevSkin {} } }
        Row_ { name: "ButtonTutoPrevSkin"; chrome: "#3200e6"; cellColor: "#99000000"; square: true; look: Component { ButtonTutoPrevSkin {} } }
        Row_ { name: "ButtonTutoNextSkin"; chrome: "#3200e6"; cellColor: "#99000000"; square: true; look: Component { ButtonTutoNextSkin {} } }
        Row_ { name: "ButtonTutoQuitSkin"; text: "Quit"; cellColor: "#99000000"; look: Component { ButtonTutoQuitSkin {} } }
    }
}
