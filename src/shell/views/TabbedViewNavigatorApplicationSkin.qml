import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Components
import Nimbi.Views

// The frame of the one window: the six tabs, the tab menu and the tutorial
// overlay. The menu is a strip a tenth of the height along the bottom in
// portrait, a tenth of the width along the left edge otherwise (on the desktop
// always); it hides while the active screen has no menu or the soft keyboard
// shows. While the tutorial is on and the active screen has a page, the overlay
// covers the window and, in portrait, shows a new page of the screen, told
// where the screen's settings and search buttons stand.
//
// The host (the application) gives `tutoVisible` and `navigationController`;
// the frame's parts are `menu`, `tutoView` and `tabbedNavigator`.
Skin {
    id: frame

    property alias menu: menuBar
    property alias tutoView: overlay
    property alias tabbedNavigator: tabs
    // The page built at the latest portrait pass.
    property Item currentTuto: null

    readonly property var activeView: tabs.activeView
    readonly property bool screenHasMenu: activeView && activeView.hasMenu !== undefined ? activeView.hasMenu : false
    readonly property var screenTutoSkin: activeView && activeView.tutoSkin !== undefined ? activeView.tutoSkin : null
    readonly property bool portrait: Device.isMobile && height > width
    readonly property bool keyboardShown: SoftKeyboard.shown
    readonly property bool menuShown: !keyboardShown && screenHasMenu
    readonly property bool tutoVisible: hostComponent && hostComponent.tutoVisible !== undefined ? hostComponent.tutoVisible : false
    readonly property var controller: hostComponent && hostComponent.navigationController !== undefined ? hostComponent.navigationController : null

    TabbedNavigator {
        id: tabs
        objectName: "tabbedNavigator"
        x: frame.keyboardShown || frame.portrait || !frame.menuShown ? 0 : menuBar.width
        y: 0
        width: frame.keyboardShown ? frame.width : frame.width - (frame.portrait ? 0 : menuBar.width)
        height: frame.keyboardShown ? frame.height : frame.height - (frame.portrait ? menuBar.height : 0)

        ViewNavigator {
            objectName: "loginNavigator"
            property bool hasTuto: false
            firstView: Component { LoginView {} }
        }
        ViewNavigator {
            objectName: "expeNavigator"
            property bool hasTuto: true
            firstView: Component { EmptyTabView { viewID: "suiviExpeView"; title: qsTrId("HOME_MY_EXPEDITIONS") } }
        }
        ViewNavigator {
            objectName: "infoReseauNavigator"
            property bool hasTuto: true
            firstView: Component { EmptyTabView { viewID: "infoNetworkView"; title: qsTrId("HOME_INFO_NETWORK") } }
        }
        ViewNavigator {
            objectName: "infoDestiNavigator"
            property bool hasTuto: true
            firstView: Component { EmptyTabView { viewID: "infoDestiView"; title: qsTrId("HOME_INFO_DESTI") } }
        }
        ViewNavigator {
            objectName: "infoProNavigator"
            property bool hasTuto: true
            firstView: Component { EmptyTabView { viewID: "infoProView"; title: qsTrId("HOME_INFO_PRO") } }
        }
        ViewNavigator {
            objectName: "fakeIntegNavigator"
            property bool hasTuto: false
            firstView: Component { IntegrationView {} }
        }
    }

    NimbiButtonBar {
        id: menuBar
        objectName: "menu"
        visible: frame.menuShown
        orientation: frame.portrait ? "horizontal" : "vertical"
        x: 0
        y: frame.portrait ? frame.height - height : 0
        width: !frame.menuShown ? 0 : frame.portrait ? frame.width : frame.width / 10
        height: !frame.menuShown ? 0 : frame.portrait ? frame.height / 10 : frame.height
        // The controller's list, once it has one (at the first sign-in); the
        // list object stays and its content changes at each sign-in.
        readonly property var items: frame.controller && frame.controller.buttonBarDataProvider !== undefined
                                     ? frame.controller.buttonBarDataProvider : null
        onItemsChanged: {
            const first = (dataProvider === undefined || dataProvider === null || count === 0)
            if (items !== null) dataProvider = items
            if (first && items !== null) selectedIndex = 0
        }
    }

    TutorialViewBase {
        id: overlay
        objectName: "tutoView"
        z: 100
        visible: false
        x: 0
        y: 0
        width: frame.width
        height: frame.height
    }

    // The overlay shows only while the tutorial is on and the screen has a page.
    readonly property bool overlayWanted: tutoVisible && screenTutoSkin !== null
    onOverlayWantedChanged: if (!overlayWanted) overlay.visible = false
    onPortraitChanged: layoutTutorial()
    onScreenTutoSkinChanged: layoutTutorial()
    onTutoVisibleChanged: layoutTutorial()
    onWidthChanged: layoutTutorial()
    onHeightChanged: layoutTutorial()
    Connections {
        target: overlay
        function onVisibleChanged() { if (overlay.visible) frame.layoutTutorial() }
    }

    function layoutTutorial() {
        if (!overlayWanted) {
            overlay.visible = false
            return
        }
        overlay.refreshSkinState()
        if (!portrait) return  // the landscape look keeps the last page hidden
        const page = screenTutoSkin.createObject(null)
        if (!page) {
            console.warn("the tutorial page cannot be made:", screenTutoSkin.errorString())
            return
        }
        fillContract(page, activeView)
        overlay.setPage(page)
        currentTuto = page
    }

    // Writes the menu and where the screen's settings and search buttons stand
    // into a new page (window coordinates; NaN where the screen has none).
    function fillContract(page, view) {
        page.menu = menuBar
        const content = view && view.actionContent ? view.actionContent : []
        for (let i = 0; i < content.length; ++i) {
            const b = content[i]
            if (b instanceof SettingsButton) {
                const group = b.parent
                page.settingHeight = b.height
                page.settingX = b.x
                page.settingY = b.mapToItem(frame, 0, 0).y
                page.offsetActionGroup = group ? group.mapToItem(frame, 0, 0).x : b.mapToItem(frame, 0, 0).x - b.x
                break
            }
        }
        for (let j = 0; j < content.length; ++j) {
            const s = content[j]
            if (s instanceof SearchButton) {
                page.searchHeight = s.height
                page.searchX = s.x
                page.searchY = s.mapToItem(frame, 0, 0).y
                if (isNaN(page.offsetActionGroup) && s.parent)
                    page.offsetActionGroup = s.parent.mapToItem(frame, 0, 0).x
            }
        }
    }
}
