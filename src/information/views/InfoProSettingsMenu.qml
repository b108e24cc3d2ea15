import QtQuick
import Nimbi.Components
import Nimbi.Information

// The settings panel of the info pro area: its notify-me switch. The info pro
// screen shows the same switch in the callout of its gear.
SettingsMenu {
    id: panel
    objectName: "infoProSettingsMenu"
    property QtObject model: null
    property alias notify: notifyBox

    NotifyCheckBox {
        id: notifyBox
        objectName: "notify"
        model: panel.model
        text: qsTrId("INFO_NOTIFY_PRO")
    }

    function inject() {
        if (!model && Injection.available) model = Injection.getObject("InfoProPM")
    }
    Component.onCompleted: inject()
    Connections {
        target: Injection
        function onAvailableChanged() { panel.inject() }
    }
}
