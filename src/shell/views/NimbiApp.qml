import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Components
import Nimbi.Views

// The application object: the top of the window's items, where screens raise
// their navigation requests and the navigation controller hears them. Its
// frame (TabbedViewNavigatorApplicationSkin) holds the tabs, the menu and the
// tutorial overlay; it hosts the server-error pop-up and the busy overlay.
SkinHost {
    id: app
    objectName: "nimbi"

    // True while the user reads the tutorial.
    property bool tutoVisible: false
    // The navigation controller, from the container.
    property QtObject navigationController: Injection.getObject("NavigationController")

    readonly property NimbiButtonBar menu: skinItem ? skinItem.menu : null
    readonly property TutorialViewBase tutoView: skinItem ? skinItem.tutoView : null
    readonly property TabbedNavigator tabbedNavigator: skinItem ? skinItem.tabbedNavigator : null

    property ServerErrorPopup serverErrorPopup: ServerErrorPopup { controller: app.navigationController }
    property alias busyGroup: busy

    skin: Component { TabbedViewNavigatorApplicationSkin {} }

    // Toggles the settings panel of the active screen.
    function displaySettings() {
        const view = tabbedNavigator ? tabbedNavigator.activeView : null
        if (view && view.displaySettingsMenu) view.displaySettingsMenu()
    }
    // Selects a tab two call-later steps from now.
    function callLaterSelectedIndex(value) {
        Qt.callLater(() => Qt.callLater(() => { if (tabbedNavigator) tabbedNavigator.selectedIndex = value }))
    }

    BusyGroup {
        id: busy
        objectName: "busyGroup"
        anchors.fill: parent
        visible: false
        z: 200
    }

    Component.onCompleted: Stage.application = app
}
