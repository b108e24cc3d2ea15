import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Components

// The tutorial overlay: a dark veil over the window with the active screen's
// page in portrait, or a message in its place on a turned phone. Whenever no
// page shows (landscape, or no page at all, as on the desktop) the overlay's own
// quit button stands on top, so the user can always leave. A page inside the
// overlay draws none of these: the overlay's veil lies under it.
Skin {
    id: skin
    // The host as its class, which this skin is the default skin of.
    readonly property TutorialViewBase host: hostComponent as TutorialViewBase

    property alias contentGroup: content
    property alias quitButton: quit
    readonly property bool landscape: state === "landscape"
    readonly property bool pageShown: !landscape && host && host.hasPage
    readonly property bool nested: host ? host.nested : false
    readonly property bool ownControls: !nested && !pageShown

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: "#000000"
        // Dark enough for the page's white texts over any list.
        opacity: skin.nested ? 0 : 0.85
        // The veil takes every tap meant for the screen under it.
        MouseArea { anchors.fill: parent; hoverEnabled: true }
    }
    Item {
        id: content
        objectName: "contentGroup"
        anchors.fill: parent
        // A turned phone shows the message in place of the page.
        visible: !skin.landscape
    }
    Column {
        id: message
        objectName: "messageGroup"
        visible: skin.ownControls
        anchors.centerIn: parent
        width: parent.width * 0.8
        spacing: Device.byDensity(24, 18, 12)
        Text {
            objectName: "messageLabel"
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: "#ffffff"
            font.pixelSize: Device.byDensity(36, 27, 18)
            text: skin.landscape ? qsTrId("TUTO_LANDSCAPE") : qsTrId("TUTO_NO_PAGE")
        }
    }
    SkinButton {
        id: quit
        objectName: "quitButton"
        z: 10
        visible: skin.ownControls
        skin: Component { ButtonTutoQuitSkin {} }
        label: qsTrId("TUTO_QUIT")
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: message.bottom
        anchors.topMargin: Device.byDensity(48, 36, 24)
        width: Math.max(implicitWidth, Device.byDensity(240, 180, 120))
        height: Device.byDensity(80, 60, 40)
    }

    states: [
        State { name: "normal" },
        State { name: "disabled" },
        State { name: "landscape" }
    ]
}
