import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui

// A list field of the search form: shows the selected entry's text (`label`)
// and opens the list to pick another. Writing an empty selection or the one
// already made changes nothing.
ComboBox {
    id: field
    property var dataProvider: []
    property var selectedItem: null
    property string prompt: ""
    readonly property bool listShown: popup.visible

    model: dataProvider
    textRole: "label"
    displayText: selectedItem && selectedItem.label !== undefined
                 ? String(selectedItem.label).split("\n")[0] : prompt
    font.pixelSize: Device.byDensity(26, 20, 13)
    implicitHeight: Device.byDensity(72, 54, 36)

    onSelectedItemChanged: {
        const i = indexOfItem(selectedItem)
        if (i >= 0 && i !== currentIndex) currentIndex = i
    }
    onDataProviderChanged: {
        const i = indexOfItem(selectedItem)
        currentIndex = i
    }
    onActivated: (i) => { if (dataProvider[i]) selectedItem = dataProvider[i] }

    function indexOfItem(item) {
        if (!item || !dataProvider) return -1
        for (let i = 0; i < dataProvider.length; ++i)
            if (dataProvider[i] === item) return i
        return -1
    }

    delegate: ItemDelegate {
        required property var modelData
        required property int index
        width: field.width
        contentItem: Text {
            textFormat: Text.PlainText
            text: modelData && modelData.label !== undefined ? String(modelData.label).split("\n").filter(t => t.length > 0).join(" · ") : ""
            font: field.font
            elide: Text.ElideRight
        }
    }
}
