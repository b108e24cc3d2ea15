import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.I18n
import Nimbi.Events
import Nimbi.Components
import Nimbi.Tracking
import Nimbi.Shell

// The shipment search: the search form, checked and sent to the search model;
// a busy overlay while the search runs, the results screen when they arrive,
// a pop-up with the model's text when it fails. Leaving for the results keeps
// the form's filter as the screen data, which fills the form again on the way
// back (with the period of the last seven days).
NimbiView {
    id: screen
    objectName: "searchFormExpe"

    readonly property string viewID: "searchExpeFormView"
    function getID() { return viewID }

    // Handed in by the navigator that makes the screen.
    required property ExpeditionPM model
    property alias form: searchForm
    property alias mainGroup: group
    property alias viewBackground: background
    property alias busyGroup: busy
    property alias btnBack: backButton
    property alias resetButton: reset

    hasBack: true
    hasReset: true
    title: qsTrId("SEARCH_TITLE")

    // The view states follow the model's search state; only "loading" shows
    // something (the busy overlay).
    states: [
        State { name: "normal" },
        State { name: "loading" },
        State { name: "result" },
        State { name: "error" }
    ]
    Connections {
        target: screen.model
        function onCurrentSearchStateChanged() { screen.applySearchState(screen.model.currentSearchState) }
    }

    function applySearchState(next) {
        if (next.length === 0 || next === state) return
        state = next
        // Only the search screen on display acts on the search's outcome: one
        // that the results cover, or on a tab not shown, opens no pop-up and no
        // results and leaves the timer alone (a refresh that fails under the
        // results, a kind changed on another screen); the state waits for the
        // next search.
        if (!isActive) return
        if (next === "result") {
            dispatchApplicationEvent(AppEvents.gotoExpeResult)
            model.startTimer()
            model.currentSearchState = "normal"
        } else if (next === "error") {
            errorPopup.open(screen, false)
            model.stopTimer()
            model.currentSearchState = "normal"
        }
    }

    Component.onCompleted: {
        // The state the model is in when the screen is made is taken quietly.
        if (model.currentSearchState.length > 0) state = model.currentSearchState
        EventFlow.addEventListener(searchForm, AppEvents.proceedSearch, function (event) { screen.search() },
                                   false, 0, screen)
    }
    // The form follows the signed-in session, which the model's session
    // holder keeps.
    Binding {
        target: searchForm
        property: "userSession"
        value: screen.model.userInfos ? screen.model.userInfos.currentUserSession : null
        when: screen.model.userInfos !== null && screen.model.userInfos.currentUserSession !== null
    }

    function search() {
        if (!model) return
        if (!searchForm.isMandatoryFieldsComplete()) {
            model.currentErrorMessage = qsTrId("LOGIN_ERROR_FIELDS")
            errorPopup.open(screen, false)
            return
        }
        model.searchExpeditions(searchForm.getData())
    }

    function back() {
        if (!Device.isMobile) EventFlow.dispatchEvent(screen, AppEvents.goToSuiviExpe, {}, true)
        const from = searchForm.skinItem ? searchForm.skinItem.dateFrom : null
        const to = searchForm.skinItem ? searchForm.skinItem.dateTo : null
        const accounts = searchForm.skinItem ? searchForm.skinItem.lstCompte : null
        if ((from && from.datePickerShown) || (to && to.datePickerShown) || (accounts && accounts.listShown))
            return
        dispatchApplicationEvent(AppEvents.backFromSearchExpe)
    }
    function backKeyPressed(event) { back() }
    function reset() { searchForm.reset() }

    // Hand-over: the filter goes with the screen (and into the local store)
    // only while another screen covers it. Leaving it any other way, by BACK
    // or for another tab, keeps nothing of criteria typed and not searched.
    onViewDeactivate: viewData = covered ? searchForm.getData() : undefined
    onViewActivate: {
        if (viewData !== undefined && viewData !== null) searchForm.setData(viewData)
    }

    navigationContent: [
        BackButton {
            id: backButton
            onClicked: screen.back()
        }
    ]
    actionContent: [
        ResetButton {
            id: reset
            objectName: "resetButton"
            onClicked: searchForm.reset()
        }
    ]

    Rectangle {
        id: background
        objectName: "viewBackground"
        anchors.fill: parent
        color: NimbiColorUtils.popUpBoxBgColor
    }

    Flickable {
        id: group
        objectName: "mainGroup"
        anchors.fill: parent
        contentWidth: width
        contentHeight: searchForm.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        SearchForm {
            id: searchForm
            objectName: "form"
            width: group.width
            height: skinItem ? skinItem.implicitHeight : 0
        }
        Component.onCompleted: screen.scrollerContent = group
    }

    BusyGroup {
        id: busy
        objectName: "busyGroup"
        anchors.fill: parent
        z: 5
        visible: screen.state === "loading"
        text: qsTrId("SEARCH_WAIT")
    }

    property MessagePopUp errorPopup: MessagePopUp {
        objectName: "errorPopup"
        title: qsTrId("SEARCH_ERROR_TITLE")
        Text {
            objectName: "txtError"
            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.pixelSize: Device.byDensity(30, 22, 15)
            color: "#333333"
            text: screen.model && screen.model.currentErrorMessage ? screen.model.currentErrorMessage : ""
        }
        MessagePopUpOkButton {
            objectName: "errorPopupOkButton"
            onClicked: screen.errorPopup.close()
        }
    }
}
