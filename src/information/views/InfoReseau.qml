import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Components
import Nimbi.Information
import Nimbi.Shell

// The network information tab: the firm's news of the signed-in language, one
// row per message, refreshed by pulling down on mobile. The gear opens a small
// callout with the area's notify-me switch (a second tap closes it).
NimbiView {
    id: screen
    objectName: "infoReseauView"

    readonly property string viewID: "infoNetworkView"
    // Handed in by the navigator that makes the screen.
    required property InfoReseauPM model

    property alias mainGroup: list
    property alias btnLeftIcon: gear
    property alias tutoButton: tuto
    property alias notify: notifyBox
    property Callout settingsMenuMobile: Callout {
        objectName: "settingsMenuMobile"
        NotifyCheckBox {
            id: notifyBox
            objectName: "notify"
            model: screen.model
            text: qsTrId("INFO_NOTIFY_RESEAU")
            // No wider than the screen less the callout's frame: a long label wraps.
            width: Math.min(implicitWidth, Math.max(0, screen.width - 32))
        }
    }

    title: qsTrId("HOME_INFO_NETWORK")
    hasRefresh: true
    tutoSkin: Component { TutorialInfoReseauView {} }
    tutoskinDesktop: Component { TutorialInfoReseauDesktopView {} }
    refreshing: model ? model.isRunningSearchInformation : false

    function getID() { return viewID }
    function refreshData() { if (model) model.refreshInfoReseau() }
    // Nothing hears it: BACK leaves the screen as it is.
    function backKeyPressed(event) { dispatchApplicationEvent(AppEvents.backFromActiveInfo) }

    function toggleSettings() {
        if (settingsMenuMobile.isOpen) settingsMenuMobile.close()
        else settingsMenuMobile.open(gear, false)
    }

    actionContent: [
        ActivityIndicator {
            objectName: "busyIndicator"
            width: 20; height: 20
            running: screen.model ? screen.model.isRunningSearchInformation : false
            visible: running
        },
        Item { width: 8; height: 1 },
        TutoButton {
            id: tuto
            objectName: "tutoButton"
            onClicked: screen.dispatchApplicationEvent(AppEvents.tutorial)
        },
        Item { width: 8; height: 1 },
        SettingsButton {
            id: gear
            objectName: "btnLeftIcon"
            onClicked: screen.toggleSettings()
        }
    ]

    ListView {
        id: list
        objectName: "mainGroup"
        anchors.fill: parent
        model: screen.model ? screen.model.listReseauModel : null
        delegate: InfoReseauItemRenderer {
            required property QtObject record
            required property int index
            data: record
            itemIndex: index
        }
        Component.onCompleted: screen.scrollerContent = list
    }
    Text {
        objectName: "emptyText"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: parent.width * 0.8
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        // An empty list that a failed request left is no empty result.
        visible: list.count === 0 && !screen.refreshing && !failedText.visible
        text: qsTrId("INFO_RESEAU_EMPTY")
        color: "#666666"
        font.pixelSize: Device.byDensity(26, 20, 13)
    }
    ListLoadFailedText {
        id: failedText
        canPull: screen.hasRefresh
        anchors.centerIn: parent
        width: parent.width * 0.8
        failed: screen.model ? screen.model.listReseauFailed : false
        rows: list.count
    }
}
