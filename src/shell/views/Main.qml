import QtQuick
import QtQuick.Window
import Nimbi.Views

// The app's one window; the application object fills it.
Window {
    id: window
    objectName: "mainWindow"
    width: 480
    height: 800
    visible: true
    color: "#ffffff"
    title: "Nimbi"

    TabbedViewNavigatorApplicationSkin {
        anchors.fill: parent
    }
}
