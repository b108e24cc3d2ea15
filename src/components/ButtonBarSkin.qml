import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Components

// The tab menu: the brand's bar gradient behind a row of square icon buttons,
// or a column of them in the state "vertical" (the menu along the left edge).
// The three button factories make the same button.
Skin {
    id: skin

    readonly property bool column: state === "vertical"
    property alias dataGroup: buttons
    property Component firstButton: menuButton
    property Component middleButton: menuButton
    property Component lastButton: menuButton

    Component {
        id: menuButton
        NimbiButtonBarButton {}
    }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        gradient: Gradient {
            orientation: skin.column ? Gradient.Horizontal : Gradient.Vertical
            GradientStop { position: 0; color: NimbiColorUtils.buttonBarGradientLightColor }
            GradientStop { position: 1; color: NimbiColorUtils.buttonBarGradientDarkColor }
        }
    }
    Grid {
        id: buttons
        objectName: "dataGroup"
        anchors.centerIn: parent
        // One column along the left edge, one row otherwise.
        columns: skin.column ? 1 : 64
    }

    states: [
        State { name: "normal" },
        State { name: "horizontal" },
        State { name: "vertical" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } }
    ]
}
