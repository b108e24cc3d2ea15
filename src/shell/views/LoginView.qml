import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Events
import Nimbi.I18n
import Nimbi.Theme
import Nimbi.Components
import Nimbi.Views
import Nimbi.Shell

// The sign-in screen, first screen of the first tab. It picks the interface
// language, fills the form with what the device remembers, signs in by itself
// when the user asked for it, hands every attempt to the sign-in model and shows
// the model's refusals and faults in a pop-up. The tab menu is hidden while it
// is shown.
NimbiView {
    id: screen
    objectName: "loginView"

    readonly property string viewID: "loginView"
    // The lost-session notice, a fixed text.
    readonly property string invalidSessionText: "InvalidSession"

    // Handed in by the navigator: as the screen is made, or, for the screen
    // made at start before the container, as soon as the container is there.
    property LoginPM model: null
    // The locale the screen holds; empty until chosen.
    property string storeLangage: ""
    property int _langageIndex: 1
    property bool formRestored: false
    property bool startScreen: false

    property alias loginBox: box
    property alias loginGroup: group
    property alias focusMobileButton: focusSink

    hasMenu: false
    actionBarVisible: true
    title: qsTrId("LOGIN_TITLE")

    state: model ? model.currentLoginState : "normal"
    states: [
        State { name: "normal" },
        State { name: "loggued" },
        State { name: "logging" },
        State { name: "invalidLogin" },
        State { name: "loginFault" }
    ]
    onStateChanged: {
        if (state === "loginFault" || state === "invalidLogin") showError()
    }

    function getID() { return viewID }

    // The bundle locale for a two-letter device language.
    function localeForLanguage(language) {
        switch (language) {
        case "fr": return "fr_FR"
        case "it": return "it_IT"
        case "es": return "es_ES"
        default: return "en_US"
        }
    }

    function chooseLocale() {
        if (storeLangage.length === 0)
            storeLangage = localeForLanguage(Qt.locale().name.substring(0, 2))
        ResourceManager.setLocale(storeLangage)
        const i = box.locales.indexOf(storeLangage)
        if (i >= 0) _langageIndex = i
    }

    // Once, when the model comes.
    property bool _modelSeen: false
    function modelArrived() {
        if (!model || _modelSeen) return
        _modelSeen = true
        model.trackPageView("/login")
        restoreForm()
    }
    onModelChanged: modelArrived()

    // Once, when the model is there and the screen is on the stage: the
    // remembered record (the user name, and the password when remember-me was
    // ticked), then auto-login. Every sign-in screen restores the same record;
    // only the one shown at start signs in by itself. Coming after the first
    // choice of locale, the remembered locale does not change the language a
    // new screen starts in: that is the device's.
    function restoreForm() {
        if (formRestored || !model || !model.som || !onStage) return
        formRestored = true
        startScreen = model.takeStartScreen()
        if (!Device.isMobile) box.focusUsername()
        model.som.credentialsRestored.connect(credentialsArrived)
        model.som.restoreCredentials(true)
    }

    function credentialsArrived(credentials) {
        if (model && model.som) model.som.credentialsRestored.disconnect(credentialsArrived)
        // Only a remembered user name ticks remember-me: a store holding a
        // notify flag alone must not make the next sign-in keep the password.
        if (credentials && credentials.username) {
            box.isRememberMeSelected = true
            box.username = credentials.username
            box.password = credentials.password ? credentials.password : ""
            storeLangage = credentials.langage ? credentials.langage : ""
        }
        // The form holds the password now: the store's copy goes.
        if (model && model.som) model.som.forgetRestoredPassword()
        if (model && model.som && model.som.restoreAutoLogin()) {
            box.isLaunchAtStartUpSelected = true
            // Only with a password to sign in with: a keychain that could not
            // give it back leaves the form to the user, without a refusal.
            if (startScreen && state === "normal" && box.username.length > 0 && box.password.length > 0)
                signIn()
        }
    }

    function signIn() {
        if (!model) return
        model.login(box.typedUsername, box.typedPassword, box.selectedLocale, box.isRememberMeSelected)
        if (model.som) model.som.saveAutoLogin(box.isLaunchAtStartUpSelected)
    }

    function showError() {
        isWaiting = true
        errorPopup.open(screen, true)
    }

    // The navigation brings a fresh sign-in screen after a lost session.
    function invalidSession() {
        if (model) model.currentErrorMessage = invalidSessionText
        showError()
    }

    function closeError() {
        isWaiting = false
        if (model) model.currentLoginState = "normal"
        errorPopup.close()
    }

    // Mobile: BACK leaves the app; a swipe to the left signs in.
    function backKeyPressed(event) { Qt.quit() }
    function swipeToLeft() { signIn() }
    function swipeToTop() {}

    onAddedToStage: {
        chooseLocale()
        restoreForm()
    }
    Component.onCompleted: modelArrived()

    // Drawn when it first opens, not with the screen.
    property MessagePopUp errorPopup: MessagePopUp {
        objectName: "errorPopup"
        skinOnShow: true
        title: qsTrId("LOGIN_ERROR_TITLE")
        Text {
            id: txtError
            objectName: "txtError"
            textFormat: Text.PlainText
            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            font.pixelSize: Device.byDensity(30, 22, 15)
            color: "#333333"
            text: screen.model && screen.model.currentErrorMessage ? screen.model.currentErrorMessage : ""
        }
        MessagePopUpOkButton {
            objectName: "errorPopupOkButton"
            onClicked: screen.closeError()
        }
    }

    // Drawn when it first opens: the forgotten-identifier page that no
    // browser opened.
    property MessagePopUp linkErrorPopup: LinkErrorPopUp {}

    EventListener { type: AppEvents.login; onHeard: (event) => screen.signIn() }
    EventListener {
        type: AppEvents.changeLangue
        onHeard: (event) => ResourceManager.setLocale(event.field("changeLanguage"))
    }
    KeyListener {
        active: screen.onStage
        onKeyDown: (event) => {
            if (event.key !== DeviceKey.Enter) return
            // A pop-up open over the screen has the key: its own is closed,
            // another one (the server-error pop-up) keeps the form from it.
            if (screen.errorPopup.isOpen) screen.closeError()
            else if (screen.linkErrorPopup.isOpen) screen.linkErrorPopup.close()
            else if (screen.takesInput()) screen.signIn()
        }
    }

    Flickable {
        id: group
        objectName: "loginGroup"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.height + 2 * column.y)
        boundsBehavior: Flickable.StopAtBounds
        Rectangle {
            anchors.fill: parent
            color: NimbiColorUtils.popUpBoxBgColor
        }
        // Mobile: a tap beside the controls takes the focus out of the fields.
        MouseArea {
            anchors.fill: parent
            enabled: Device.isMobile
            onClicked: focusSink.forceActiveFocus()
        }
        Item { id: focusSink; objectName: "focusMobileButton"; activeFocusOnTab: false }
        Column {
            id: column
            y: Math.max(16, (group.height - height) / 3)
            width: Math.min(group.width - 32, Device.byDensity(900, 680, 450))
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24
            Image {
                objectName: "portalLogo"
                // A low stage (a turned phone) keeps its height for the form.
                visible: group.height >= 560
                anchors.horizontalCenter: parent.horizontalCenter
                source: NimbiIconFactory.logo_velmar
                fillMode: Image.PreserveAspectFit
                cache: false
                width: Math.min(implicitWidth, parent.width * 0.6)
                height: width > 0 && implicitWidth > 0 ? implicitHeight * width / implicitWidth : 0
            }
            LoginBox {
                id: box
                objectName: "loginBox"
                width: parent.width
                height: implicitHeight
                title: qsTrId("LOGIN_BOX_TITLE")
                langageIndex: screen._langageIndex
                isLogging: screen.model ? screen.model.isRunningLogin : false
                portalHost: UiSettings.portalHost
                onLinkFailed: (page) => screen.linkErrorPopup.show(screen, page)
            }
        }
        Component.onCompleted: screen.scrollerContent = group
    }
}
