pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.I18n
import Nimbi.Events
import Nimbi.Components
import Nimbi.Tracking
import Nimbi.Shell

// The first screen of the tracking tab: the current shipments of the chosen
// kind, one row each, under a title that names the kind and counts them. The
// action bar leads to the search, the settings panel (kind, notify flag) and the
// tutorial; on mobile a pull down reloads the list. A row's notice counter
// opens the notices of that shipment; its anomaly button reaches the
// navigation, which opens the anomaly detail.
NimbiView {
    id: screen
    objectName: "suiviExpe"

    readonly property string viewID: "suiviExpeView"
    function getID() { return viewID }

    // Handed in by the navigator that makes the screen.
    required property SuiviExpeditionPM model

    hasRefresh: true
    hasSearch: true
    hasBack: false
    settingsMenu: Component { SuiviExpeSettingMenu { model: screen.model } }
    tutoSkin: Component { TutorialSuiviExpeView {} }
    tutoskinDesktop: Component { TutorialSuiviExpeDesktopView {} }
    // The pull-to-refresh is ready again once the reload has ended.
    refreshing: model ? model.isRunningSearchExpeditionsEnCours : false

    property alias mainGroup: list
    property alias searchButtonContainer: searchButton

    signal refreshTitle()

    Component.onCompleted: {
        _refreshTitle()
        EventFlow.addEventListener(list, AppEvents.goToExpeNotif, _onGoToSuiviExpeNotif, false, 0, screen)
    }

    // obsListExp: every replacement of the model's list.
    Connections {
        target: screen.model
        function onListExpeEnCoursChanged() { screen.onListExpChanged() }
        function onListExpeEnCoursFailedChanged() { screen._refreshTitle() }
    }
    function onListExpChanged() { _refreshTitle() }

    function titleKey(kind) {
        if (kind === "EXP") return "EXPE_HOME_TITLE"
        if (kind === "ENL") return "ENLEV_HOME_TITLE"
        return "ENVOI_HOME_TITLE"
    }
    function _refreshTitle() {
        if (!model) return
        const shipments = model.listExpeEnCours
        if (shipments === undefined || shipments === null) return
        // A list that a failed request left empty has no count to show: not 0.
        const count = shipments.length === 0 && model.listExpeEnCoursFailed ? "\u2026" : String(shipments.length)
        title = ResourceManager.getString(titleKey(model.currentAffineValue), [count])
        EventFlow.dispatchEvent(screen, AppEvents.refreshTitle, {}, false)
        refreshTitle()
    }

    function refreshData() {
        if (model) model.searchExpeditionsEnCours()
    }

    function _onGoToSuiviExpeNotif(event) {
        event.preventDefault()
        event.stopImmediatePropagation()
        const expe = event.field("expe")
        if (!expe || !model) return
        model.currentRefuniexp = expe.refuniexp
        model.listSuiviNotif = []
        model.findSuiviExpeNotif()
        EventFlow.dispatchEvent(screen, AppEvents.goToSuiviExpeNotif, {}, true)
    }

    // The gear opens the panel; it stands first so that the search and tutorial
    // buttons keep the places the tutorial page points at.
    actionContent: [
        SettingsButton {
            id: settingsButton
            objectName: "settingsButton"
        },
        Item { width: Device.byDensity(16, 12, 8); height: 1 },
        ActivityIndicator {
            objectName: "busyIndicator"
            width: Device.byDensity(48, 36, 24)
            height: width
            running: screen.model ? screen.model.isRunningSearchExpeditionsEnCours : false
        },
        Item { width: Device.byDensity(16, 12, 8); height: 1 },
        SearchButton {
            id: searchButton
            objectName: "searchButtonContainer"
            onClicked: screen.dispatchApplicationEvent(AppEvents.gotoSearch)
        },
        Item { width: Device.byDensity(16, 12, 8); height: 1 },
        TutoButton {
            id: tutoButton
            objectName: "tutoButton"
            onClicked: screen.dispatchApplicationEvent(AppEvents.tutorial)
        }
    ]

    Rectangle { anchors.fill: parent; color: NimbiColorUtils.popUpBoxBgColor }

    ListView {
        id: list
        objectName: "mainGroup"
        anchors.fill: parent
        // mainLayout: 10 below the list on mobile, 10 above it elsewhere.
        topMargin: Device.isMobile ? 0 : 10
        bottomMargin: Device.isMobile ? 10 : 0
        clip: true
        // No pooled rows: a pooled row keeps the record it last showed, which a
        // refresh may have freed by the time the row is taken again.
        reuseItems: false
        model: screen.model ? screen.model.listExpeEnCoursModel : null
        delegate: ExpeListRow {}
        Component.onCompleted: screen.scrollerContent = list
    }
    ListLoadFailedText {
        canPull: screen.hasRefresh
        anchors.centerIn: parent
        width: parent.width * 0.8
        failed: screen.model ? screen.model.listExpeEnCoursFailed : false
        rows: list.count
    }
}
