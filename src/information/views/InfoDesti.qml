pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Components
import Nimbi.Information
import Nimbi.Shell

// The consignee notices tab: the notices of the last seven days, of the type
// the bar (or the settings panel) chooses, refreshed by pulling down on
// mobile. The gear opens the settings panel with the same type choice and the
// area's notify-me switch.
NimbiView {
    id: screen
    objectName: "infoDestiView"

    readonly property string viewID: "infoDestiView"
    // Handed in by the navigator that makes the screen.
    required property InfoDestiPM model

    property alias buttonBar: bar
    property alias mainGroup: list
    property alias tutoButton: tuto
    property alias btnLeftIcon: gear

    title: qsTrId("HOME_INFO_DESTI")
    hasRefresh: true
    tutoSkin: Component { TutorialInfoDestiView {} }
    tutoskinDesktop: Component { TutorialInfoDestiDesktopView {} }
    refreshing: model ? model.isRunningSearchInfoDesti : false
    settingsMenu: Component { InfoDestiSettingsMenu { model: screen.model } }

    function getID() { return viewID }
    function refreshData() { if (model) model.refreshInfoDesti() }

    // The model's type onto the bar; no pick of the user.
    function onTypeInfoChanged() { if (model) bar.selectType(model.currentTypeInfo) }
    // The user's pick into the model.
    function _onItemClick(type) { if (model && type) model.currentTypeInfo = type }

    function layoutLists() {
        if (Device.isMobile) scrollerTop = Device.byDensity(95, 75, 55)
    }

    Component.onCompleted: { onTypeInfoChanged(); Qt.callLater(layoutLists) }
    onModelChanged: onTypeInfoChanged()
    onWidthChanged: layoutLists()
    onHeightChanged: layoutLists()
    // obsTypeInfo: the bar follows the model's type.
    Connections {
        target: screen.model
        function onCurrentTypeInfoChanged() { screen.onTypeInfoChanged() }
    }

    actionContent: [
        ActivityIndicator {
            objectName: "busyIndicator"
            width: 20; height: 20
            running: screen.model ? screen.model.isRunningSearchInfoDesti : false
            visible: running
        },
        Item { width: 8; height: 1 },
        TutoButton {
            id: tuto
            objectName: "tutoButton"
            onClicked: screen.dispatchApplicationEvent(AppEvents.tutorial)
        },
        Item { width: 8; height: 1 },
        // Its "settings" request shows and hides the settings panel.
        SettingsButton {
            id: gear
            objectName: "btnLeftIcon"
        }
    ]

    TypeInfoBar {
        id: bar
        z: 1
        width: parent.width
        onTypeChosen: (type) => screen._onItemClick(type)
    }
    ListView {
        id: list
        objectName: "mainGroup"
        anchors.fill: parent
        anchors.topMargin: Device.isMobile ? 0 : bar.height
        model: screen.model ? screen.model.listDestiModel : null
        delegate: InfoDestiItemRenderer {
            required property QtObject record
            data: record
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
        text: qsTrId("INFO_DESTI_EMPTY")
        color: "#666666"
        font.pixelSize: Device.byDensity(26, 20, 13)
    }
    ListLoadFailedText {
        id: failedText
        canPull: screen.hasRefresh
        anchors.centerIn: parent
        width: parent.width * 0.8
        failed: screen.model ? screen.model.listDestiFailed : false
        rows: list.count
    }
}
