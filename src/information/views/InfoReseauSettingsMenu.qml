import QtQuick
import Nimbi.Components
import Nimbi.Information

// The settings panel of the network information area: its notify-me switch.
SettingsMenu {
    id: panel
    objectName: "infoReseauSettingsMenu"
    property QtObject model: null
    property alias notify: notifyBox

    NotifyCheckBox {
        id: notifyBox
        objectName: "notify"
        model: panel.model
        text: qsTrId("INFO_NOTIFY_RESEAU")
    }

    function inject() {
        if (!model && Injection.available) model = Injection.getObject("InfoReseauPM")
    }
    Component.onCompleted: inject()
    Connections {
        target: Injection
        function onAvailableChanged() { panel.inject() }
    }
}
