pragma ComponentBehavior: Bound
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Views

// The sign-in box's language bar: one flag button per interface language, side
// by side and sharing the bar's width; the first made by `firstButton`, the
// last by `lastButton`, any between by `middleButton`. The whole bar is drawn
// at half opacity while disabled. No colour of the brand theme.
Skin {
    id: bar

    readonly property int buttonCount: hostComponent && hostComponent.count > 0 ? hostComponent.count : 1
    // The buttons share the bar's width.
    readonly property real segmentWidth: Math.floor(row.width / buttonCount)

    property alias dataGroup: row
    property Component firstButton: Component {
        LanguageBarButton {
            barSkin: bar; width: bar.segmentWidth; height: row.height
            skin: Component { LanguageBarFirstButtonSkin {} }
        }
    }
    property Component middleButton: Component {
        LanguageBarButton {
            barSkin: bar; width: bar.segmentWidth; height: row.height
            skin: Component { LanguageBarButtonSkin {} }
        }
    }
    property Component lastButton: Component {
        LanguageBarButton {
            barSkin: bar; width: bar.segmentWidth; height: row.height
            skin: Component { LanguageBarLastButtonSkin {} }
        }
    }

    implicitWidth: row.implicitWidth
    implicitHeight: 40

    Row {
        id: row
        objectName: "dataGroup"
        anchors.fill: parent
        spacing: 0
    }

    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { target: bar; opacity: 0.5 } }
    ]
}
