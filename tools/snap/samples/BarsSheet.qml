// The notice type bar and the sign-in box's language bar: whole bars (one
// selected segment; a disabled bar) and single segments in their eight states.
// The bar heights follow the density class, as on the notice screens.
//   snap --qml tools/snap/samples/BarsSheet.qml --platform AND --density 320 --size 720x760 -o bars.png
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Views

Rectangle {
    id: sheet
    color: "#ffffff"

    readonly property real barHeight: Device.byDensity(80, 60, 40)
    readonly property var types: [{ label: "All" }, { label: "Consignee" }, { label: "Shipper" }]
    readonly property var languages: [
        { label: "fr_FR", icon: "qrc:/Nimbi/Skins/flag_fr.qml" },
        { label: "en_US", icon: "qrc:/Nimbi/Skins/flag_uk.qml" },
        { label: "it_IT", icon: "qrc:/Nimbi/Skins/flag_neutral.qml" },
        { label: "es_ES", icon: "qrc:/Nimbi/Skins/flag_neutral.qml" }
    ]
    readonly property var states: ["up", "over", "down", "disabled",
                                   "upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected"]

    Column {
        x: 8; y: 8
        spacing: 6
        Text { text: "type bar, selected: All / Consignee; disabled bar"; font.pixelSize: 12 }
        ButtonBarHost {
            width: 420; height: sheet.barHeight
            styleName: "typeInfoBar"; requireSelection: true
            dataProvider: sheet.types; Component.onCompleted: selectedIndex = 0
        }
        ButtonBarHost {
            width: 420; height: sheet.barHeight
            styleName: "typeInfoBar"; requireSelection: true
            dataProvider: sheet.types; Component.onCompleted: selectedIndex = 1
        }
        ButtonBarHost {
            width: 420; height: sheet.barHeight
            styleName: "typeInfoBar"; requireSelection: true; enabled: false
            dataProvider: sheet.types; Component.onCompleted: selectedIndex = 2
        }
        Text { text: "type segments by state"; font.pixelSize: 12 }
        Row {
            spacing: 4
            Repeater {
                id: typeStates
                model: sheet.states
                Column {
                    required property string modelData
                    property alias bar: oneType
                    ButtonBarHost {
                        id: oneType
                        width: 84; height: sheet.barHeight
                        styleName: "typeInfoBar"
                        dataProvider: [{ label: "Shipper" }]
                    }
                    Text { width: 84; text: parent.modelData; font.pixelSize: 10; wrapMode: Text.Wrap }
                }
            }
        }
        Text { text: "language bar, selected: en_US; disabled bar"; font.pixelSize: 12 }
        ButtonBarHost {
            width: 320; height: sheet.barHeight
            styleName: "languageBar"; requireSelection: true
            dataProvider: sheet.languages; Component.onCompleted: selectedIndex = 1
        }
        ButtonBarHost {
            width: 320; height: sheet.barHeight
            styleName: "languageBar"; requireSelection: true; enabled: false
            dataProvider: sheet.languages; Component.onCompleted: selectedIndex = 0
        }
        Text { text: "language buttons by state"; font.pixelSize: 12 }
        Row {
            spacing: 4
            Repeater {
                id: languageStates
                model: sheet.states
                Column {
                    required property string modelData
                    property alias bar: oneLanguage
                    ButtonBarHost {
                        id: oneLanguage
                        width: 84; height: sheet.barHeight
                        styleName: "languageBar"
                        dataProvider: [sheet.languages[1]]
                    }
                    Text { width: 84; text: parent.modelData; font.pixelSize: 10; wrapMode: Text.Wrap }
                }
            }
        }
    }

    // The states are put on by hand once the hosts have chosen theirs.
    Timer {
        interval: 60; running: true
        onTriggered: {
            for (const repeater of [typeStates, languageStates])
                for (let i = 0; i < repeater.count; ++i) {
                    const b = repeater.itemAt(i).bar.buttonAt(0)
                    b.applySkinNow()
                    b.skinItem.state = sheet.states[i]
                }
        }
    }
}
