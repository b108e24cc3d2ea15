import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.I18n
import Nimbi.Events
import Nimbi.Components
import Nimbi.Tracking
import Nimbi.Skins
import Nimbi.Shell

// The search results: the model's shipments, one row each, under a title that
// counts them; refreshed by the model's timer. The gear's callout chooses the
// order of the rows (by receipt date, receipt number or consignee, either
// way). A row's notice counter opens that shipment's notices; the back button
// and BACK return to the search.
// While the screen is active it follows the model's list: the title is
// recomputed at each replacement and again each time the screen comes back.
NimbiView {
    id: screen
    objectName: "expeResult"

    // Handed in by the navigator that makes the screen.
    required property ExpeditionPM model
    property alias mainGroup: list
    property alias btnBack: backButton
    property alias btnLeftIcon: settingsButton
    property alias settingsMenuMobile: callout

    hasBack: true

    Component.onCompleted: {
        refreshTitle()
        EventFlow.addEventListener(screen, AppEvents.goToExpeNotif, _onGoToExpeNotif, false, 0, screen)
    }

    // obsListExp: attached while the screen is active, so a screen coming back
    // from the notices counts the list as it is now.
    property bool observing: false
    onViewActivate: { observing = true; refreshTitle() }
    onViewDeactivate: observing = false
    Connections {
        target: screen.model
        enabled: screen.observing
        function onListExpeChanged() { screen.refreshTitle() }
        // Another order chosen: the list shows its start.
        function onResultSortChanged() { list.positionViewAtBeginning() }
        function onResultSortDescendingChanged() { list.positionViewAtBeginning() }
    }

    function refreshTitle() {
        const shipments = model ? model.listExpe : null
        const n = shipments ? shipments.length : 0
        const key = shipments && n <= 1 ? "EXPE_RESULT_TITLE" : "EXPE_RESULTS_TITLE"
        title = ResourceManager.getString(key, [String(n)])
    }

    function _onGoToExpeNotif(event) {
        event.preventDefault()
        event.stopImmediatePropagation()
        const expe = event.field("expe")
        if (!expe || !model) return
        model.currentRefuniexp = expe.refuniexp
        model.listSuiviNotif = []
        model.findSuiviExpeNotif()
        EventFlow.dispatchEvent(screen, AppEvents.goToExpeResultNotif, {}, true)
    }

    function back() { dispatchApplicationEvent(AppEvents.backFromResultExpe) }
    function backKeyPressed(event) { back() }

    function toggleSettings() {
        if (callout.isOpen) callout.close()
        else callout.open(settingsButton, false)
    }

    navigationContent: [
        BackButton {
            id: backButton
            onClicked: screen.back()
        }
    ]
    actionContent: [
        SettingsButton {
            id: settingsButton
            objectName: "btnLeftIcon"
            // The callout, not the screen's panel.
            onClicked: screen.toggleSettings()
        }
    ]

    Rectangle { anchors.fill: parent; color: NimbiColorUtils.popUpBoxBgColor }

    ListView {
        id: list
        objectName: "mainGroup"
        anchors.fill: parent
        clip: true
        // No pooled rows: a pooled row keeps the record it last showed, which a
        // refresh may have freed by the time the row is taken again.
        reuseItems: false
        model: screen.model ? screen.model.listExpeModel : null
        delegate: ExpeListRow {}
        Component.onCompleted: screen.scrollerContent = list
    }
    ListLoadFailedText {
        anchors.centerIn: parent
        width: parent.width * 0.8
        failed: screen.model ? screen.model.listExpeFailed : false
        rows: list.count
    }

    property Callout callout: Callout {
        id: callout
        objectName: "settingsMenuMobile"
        readonly property real fontSize: Device.byDensity(26, 20, 13)
        // The widest a control may be: the screen less the callout's frame.
        readonly property real room: Math.max(0, screen.width - 48)
        Rectangle {
            width: group.implicitWidth + 24
            height: group.implicitHeight + 24
            color: "#f2f2f2"
            border.color: "#b3b3b3"
            Column {
                id: group
                objectName: "settingsGroup"
                x: 12; y: 12
                spacing: 4
                // The order of the rows, the model's: a stable sort of the
                // list, kept at every refresh.
                readonly property string sortKey: screen.model.resultSort
                readonly property bool descending: screen.model.resultSortDescending
                function sortBy(key) { screen.model.resultSort = key }
                function orderDescending(down) { screen.model.resultSortDescending = down }
                ButtonGroup { id: sortGroup }
                ButtonGroup { id: orderGroup }
                Text { textFormat: Text.PlainText; objectName: "labelSort"; text: qsTrId("RESULT_SORT"); font.bold: true; font.pixelSize: callout.fontSize }
                NimbiRadioButtonSkin { objectName: "sortDate"; text: qsTrId("RESULT_SORT_DATE"); checked: group.sortKey === "date"; onClicked: group.sortBy("date"); ButtonGroup.group: sortGroup; font.pixelSize: callout.fontSize; width: Math.min(implicitWidth, callout.room) }
                NimbiRadioButtonSkin { objectName: "sortRecepisse"; text: qsTrId("RESULT_SORT_RECEP"); checked: group.sortKey === "recepisse"; onClicked: group.sortBy("recepisse"); ButtonGroup.group: sortGroup; font.pixelSize: callout.fontSize; width: Math.min(implicitWidth, callout.room) }
                NimbiRadioButtonSkin { objectName: "sortDestinataire"; text: qsTrId("RESULT_SORT_DEST"); checked: group.sortKey === "destinataire"; onClicked: group.sortBy("destinataire"); ButtonGroup.group: sortGroup; font.pixelSize: callout.fontSize; width: Math.min(implicitWidth, callout.room) }
                Text { textFormat: Text.PlainText; objectName: "labelOrder"; text: qsTrId("RESULT_ORDER"); font.bold: true; font.pixelSize: callout.fontSize }
                NimbiRadioButtonSkin { objectName: "orderDescending"; text: group.sortKey === "date" ? qsTrId("RESULT_ORDER_NEW") : qsTrId("RESULT_ORDER_DESC"); checked: group.descending; onClicked: group.orderDescending(true); ButtonGroup.group: orderGroup; font.pixelSize: callout.fontSize; width: Math.min(implicitWidth, callout.room) }
                NimbiRadioButtonSkin { objectName: "orderAscending"; text: group.sortKey === "date" ? qsTrId("RESULT_ORDER_OLD") : qsTrId("RESULT_ORDER_ASC"); checked: !group.descending; onClicked: group.orderDescending(false); ButtonGroup.group: orderGroup; font.pixelSize: callout.fontSize; width: Math.min(implicitWidth, callout.room) }
                Text { textFormat: Text.PlainText; objectName: "labelKept"; text: qsTrId("RESULT_SORT_KEPT"); font.italic: true; font.pixelSize: callout.fontSize * 0.85; color: "#4d4d4d"; width: Math.min(implicitWidth, callout.room); wrapMode: Text.WordWrap }
            }
        }
    }
}
