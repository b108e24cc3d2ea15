import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Components
import Nimbi.Shell
import Nimbi.Views

// The frame of the one window around the application object: the tab menu, the
// tutorial overlay, the sign-in and home screens, and the slots where the app
// puts the first screen of each tab and the screens navigation pushes. The
// menu is a strip a tenth of the height along the bottom in portrait, a tenth
// of the width along the left edge otherwise (on the desktop always); it hides while the active screen has no menu or the soft keyboard
// shows. While the tutorial is on and the active screen has a page, the overlay
// covers the window and shows a new page of the screen (its desktop page on the
// desktop; none on a turned phone), told where the screen's settings and
// search buttons stand.
Nimbi {
    id: app
    objectName: "nimbi"

    menu: menuBar
    tutoView: overlay
    serverErrorPopup: errorPopup
    // The shell's own screens; the composition root adds the areas' screens
    // (`areaScreens`, by class name) and the first screen of each area's tab,
    // each a Component or the address of its QML file. A screen given by its
    // address is compiled when it is first shown: only the sign-in screen and
    // the frame are made before the first frame. An area without its own
    // first screen shows the empty placeholder.
    readonly property var shellScreens: ({
        "LoginView": loginScreen,
        "WelcomeView": Qt.resolvedUrl("WelcomeView.qml"),
        "PlaceholderView": Qt.resolvedUrl("IntegrationView.qml")
    })
    property var areaScreens: ({})
    property var expeFirstView: emptyExpe
    property var infoReseauFirstView: emptyReseau
    property var infoDestiFirstView: emptyDesti
    property var infoProFirstView: emptyPro
    screens: Object.assign({}, areaScreens, shellScreens)

    loginNavigator.firstView: loginScreen
    expeNavigator.firstView: expeFirstView
    infoReseauNavigator.firstView: infoReseauFirstView
    infoDestiNavigator.firstView: infoDestiFirstView
    infoProNavigator.firstView: infoProFirstView

    Component { id: emptyExpe; EmptyTabView { viewID: "suiviExpeView"; title: qsTrId("HOME_MY_EXPEDITIONS") } }
    Component { id: emptyReseau; EmptyTabView { viewID: "infoNetworkView"; title: qsTrId("HOME_INFO_NETWORK") } }
    Component { id: emptyDesti; EmptyTabView { viewID: "infoDestiView"; title: qsTrId("HOME_INFO_DESTI") } }
    Component { id: emptyPro; EmptyTabView { viewID: "infoProView"; title: qsTrId("HOME_INFO_PRO") } }
    Component { id: loginScreen; LoginView {} }

    // The page built at the latest portrait pass.
    property Item currentTuto: null

    readonly property var activeScreen: tabbedNavigator ? tabbedNavigator.activeView : null
    readonly property bool screenHasMenu: activeScreen && activeScreen.hasMenu !== undefined ? activeScreen.hasMenu : false
    readonly property var screenTutoSkin: activeScreen && activeScreen.tutoSkin !== undefined ? activeScreen.tutoSkin : null
    readonly property var screenTutoSkinDesktop: activeScreen && activeScreen.tutoskinDesktop !== undefined ? activeScreen.tutoskinDesktop : null
    readonly property bool portrait: Device.isMobile && height > width
    readonly property bool keyboardShown: SoftKeyboard.shown
    readonly property bool menuShown: !keyboardShown && screenHasMenu
    readonly property bool overlayWanted: tutoVisible && screenTutoSkin !== null

    NimbiButtonBar {
        id: menuBar
        objectName: "menu"
        z: 10
        visible: false
        // Hidden on the sign-in screen: drawn once a screen with the menu shows.
        skinOnShow: true
        orientation: "horizontal"
    }

    TutorialViewBase {
        id: overlay
        objectName: "tutoView"
        z: 100
        visible: false
        skinOnShow: true
        width: app.width
        height: app.height
        onVisibleChanged: if (visible) Qt.callLater(app.layoutFrame)
    }

    // Drawn when it first opens.
    property ServerErrorPopup errorPopup: ServerErrorPopup {
        skinOnShow: true
        text: app.txtError
        onOk: app.closeServerErrorPopup()
    }

    // The sign-in model's notice (a password the device could not keep),
    // shown over whatever screen is on display when it comes. Drawn when it
    // first opens.
    Connections {
        target: app.loginModel
        function onCurrentNoticeChanged() {
            if (app.loginModel.currentNotice.length > 0) app.noticePopup.open(app, true)
        }
    }
    property NoticePopup noticePopup: NoticePopup {
        skinOnShow: true
        text: app.loginModel ? app.loginModel.currentNotice : ""
        onOk: {
            close()
            if (app.loginModel) app.loginModel.dismissNotice()
        }
    }

    BusyGroup {
        id: busy
        objectName: "busyGroup"
        anchors.fill: parent
        z: 200
        visible: app.busy
        skinOnShow: true
    }

    // A layout pass: the menu and the tabs by orientation, platform and soft
    // keyboard, then the tutorial overlay.
    function layoutFrame() {
        const w = width, h = height
        const tabs = tabbedNavigator
        if (!tabs) return
        if (keyboardShown) {
            hideMenu()
            tabs.x = 0; tabs.y = 0; tabs.width = w; tabs.height = h
            return
        }
        if (portrait) {
            if (menuShown) {
                menuBar.orientation = "horizontal"
                menuBar.width = w
                menuBar.height = h / 10
                menuBar.x = 0
                menuBar.y = h - h / 10
                menuBar.visible = true
            } else {
                hideMenu()
            }
            tabs.x = 0; tabs.y = 0
            tabs.width = w
            tabs.height = h - menuBar.height
        } else {
            if (menuShown) {
                menuBar.orientation = "vertical"
                menuBar.width = w / 10
                menuBar.height = h
                menuBar.x = 0
                menuBar.y = 0
                menuBar.visible = true
            } else {
                hideMenu()
            }
            tabs.x = menuBar.width; tabs.y = 0
            tabs.width = w - menuBar.width
            tabs.height = h
        }
        layoutTutorial()
    }
    function hideMenu() {
        menuBar.visible = false
        menuBar.width = 0
        menuBar.height = 0
    }

    // The page class for the present device: on a phone in portrait the
    // screen's page, on the desktop its desktop page; a turned phone shows the
    // overlay's landscape look and no new page.
    function pageClass() {
        if (portrait) return screenTutoSkin
        if (!Device.isMobile) return screenTutoSkinDesktop
        return null
    }

    function layoutTutorial() {
        if (!overlayWanted) {
            overlay.visible = false
            contract.page = null
            return
        }
        overlay.x = 0
        overlay.y = 0
        overlay.refreshSkinState()
        const pageComponent = pageClass()
        if (!pageComponent) return  // the landscape look keeps the last page hidden
        const page = pageComponent.createObject(null)
        if (!page) {
            console.warn("the tutorial page cannot be made:", pageComponent.errorString())
            return
        }
        contract.page = page
        overlay.setPage(page)
        currentTuto = page
    }

    // Writes the menu and where the active screen's settings and search
    // buttons stand into the page (frame coordinates; NaN where the screen has
    // none), and again whenever the action bar moves them.
    TutorialContract {
        id: contract
        root: app
        menu: menuBar
        view: app.activeScreen
    }

    // BACK ends the tutorial before the screen under it hears the key.
    KeyListener {
        priority: 10
        active: overlay.visible
        onKeyDown: (event) => {
            if (event.key !== DeviceKey.Back) return
            event.preventDefault()
            event.stopPropagation()
        }
        onKeyUp: (event) => {
            if (event.key !== DeviceKey.Back) return
            event.preventDefault()
            event.stopPropagation()
            overlay.quitButton_clickHandler()
        }
    }

    onWidthChanged: Qt.callLater(layoutFrame)
    onHeightChanged: Qt.callLater(layoutFrame)
    onMenuShownChanged: Qt.callLater(layoutFrame)
    onPortraitChanged: Qt.callLater(layoutFrame)
    onKeyboardShownChanged: Qt.callLater(layoutFrame)
    onOverlayWantedChanged: Qt.callLater(layoutFrame)
    onScreenTutoSkinChanged: Qt.callLater(layoutFrame)
    onScreenTutoSkinDesktopChanged: Qt.callLater(layoutFrame)
    Component.onCompleted: Qt.callLater(layoutFrame)
}
