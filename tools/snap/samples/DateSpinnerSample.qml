// The date picker's pop-up look around a stand-in content:
//   snap --qml tools/snap/samples/DateSpinnerSample.qml --brand TOVAL -o date-popup.png
import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Skins

PopupHost {
    id: popup
    skin: Component { DateSpinnerPopupSkin {} }
    Column {
        spacing: Device.byDensity(16, 12, 8)
        Text { text: "Tuesday 29 December 2026"; font.pixelSize: Device.byDensity(30, 22, 15); font.bold: true }
        Row {
            spacing: Device.byDensity(16, 12, 8)
            Repeater {
                model: ["29", "Dec", "2026"]
                Rectangle {
                    width: Device.byDensity(140, 105, 70)
                    height: Device.byDensity(200, 150, 100)
                    radius: 6
                    color: "#ffffff"
                    border.color: "#8c8c8c"
                    Text { anchors.centerIn: parent; text: modelData; font.pixelSize: Device.byDensity(40, 30, 20) }
                }
            }
        }
        Row {
            spacing: Device.byDensity(16, 12, 8)
            SkinButton { width: Device.byDensity(220, 165, 110); label: "OK"; skin: Component { MessagePopUpButtonSkin {} } }
            SkinButton { width: Device.byDensity(220, 165, 110); label: "Cancel"; skin: Component { ButtonSkin {} } }
        }
    }
}
