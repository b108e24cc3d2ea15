import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Events
import Nimbi.Components
import Nimbi.Tracking
import Nimbi.Information
import Nimbi.Shell

// The info pro tab: the signed-in user's shipments with direct anomalies, one
// shipment row each, refreshed by pulling down on mobile. A row's notice
// counter opens the notices of that shipment; its anomaly button reaches the
// navigation, which opens the anomaly detail. The gear opens a small callout
// with the area's notify-me switch (a second tap closes it); the screen names
// no settings panel, so the tap opens the callout only.
NimbiView {
    id: screen
    objectName: "infoPro"

    readonly property string viewID: "infoProView"
    // Handed in by the navigator that makes the screen.
    required property InfoProPM model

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
            text: qsTrId("INFO_NOTIFY_PRO")
            // No wider than the screen less the callout's frame: a long label wraps.
            width: Math.min(implicitWidth, Math.max(0, screen.width - 32))
        }
    }

    title: qsTrId("HOME_INFO_PRO")
    hasRefresh: true
    tutoSkin: Component { TutorialInfoProView {} }
    tutoskinDesktop: Component { TutorialInfoProDesktopView {} }
    refreshing: model ? model.isRunningSearchInfoPro : false

    function getID() { return viewID }
    function refreshData() { if (model) model.refreshInfoPro() }
    // Nothing hears it: BACK leaves the screen as it is.
    function backKeyPressed(event) { dispatchApplicationEvent(AppEvents.backFromActiveInfo) }

    function toggleSettings() {
        if (settingsMenuMobile.isOpen) settingsMenuMobile.close()
        else settingsMenuMobile.open(gear, false)
    }

    // A row's notice counter: the model is told the shipment and given an empty
    // notice list before it asks, so the notices screen opens empty and fills
    // when the answer comes.
    function _onGoToInfoProNotif(event) {
        event.stopImmediatePropagation()
        const expe = event.field("expe")
        if (!expe || !model) return
        model.currentRefuniexp = expe.refuniexp
        model.listInfoProNotif = []
        model.findInfoProNotif()
        EventFlow.dispatchEvent(screen, AppEvents.gotoInfoProExpeNotif, {}, true)
    }

    Component.onCompleted: {
        EventFlow.addEventListener(list, AppEvents.goToExpeNotif, _onGoToInfoProNotif, false, 0, screen)
    }
    actionContent: [
        ActivityIndicator {
            objectName: "busyIndicator"
            width: Device.byDensity(48, 36, 24)
            height: width
            running: screen.model ? screen.model.isRunningSearchInfoPro : false
            visible: running
        },
        Item { width: Device.byDensity(16, 12, 8); height: 1 },
        TutoButton {
            id: tuto
            objectName: "tutoButton"
            onClicked: screen.dispatchApplicationEvent(AppEvents.tutorial)
        },
        Item { width: Device.byDensity(16, 12, 8); height: 1 },
        SettingsButton {
            id: gear
            objectName: "btnLeftIcon"
            onClicked: screen.toggleSettings()
        }
    ]

    Rectangle { anchors.fill: parent; color: NimbiColorUtils.popUpBoxBgColor }

    ListView {
        id: list
        objectName: "mainGroup"
        anchors.fill: parent
        topMargin: Device.isMobile ? 0 : 10
        bottomMargin: Device.isMobile ? 10 : 0
        clip: true
        // No pooled rows: a pooled row keeps the record it last showed, which a
        // refresh may have freed by the time the row is taken again.
        reuseItems: false
        model: screen.model ? screen.model.listInfoProModel : null
        delegate: ExpeListRow {}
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
        text: qsTrId("INFO_PRO_EMPTY")
        color: "#666666"
        font.pixelSize: Device.byDensity(26, 20, 13)
    }
    ListLoadFailedText {
        id: failedText
        canPull: screen.hasRefresh
        anchors.centerIn: parent
        width: parent.width * 0.8
        failed: screen.model ? screen.model.listInfoProFailed : false
        rows: list.count
    }
}
