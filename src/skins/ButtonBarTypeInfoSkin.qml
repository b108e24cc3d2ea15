pragma ComponentBehavior: Bound
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Skins

// The notice type bar of the notice screens: three segments side by side
// sharing the bar's width, the first made by `firstButton`, the last by
// `lastButton`, any between by `middleButton`. The whole bar is drawn at half
// opacity while disabled. No colour of the brand theme: it looks the same
// under every brand.
Skin {
    id: bar

    // The corner radius and tint the segments get by style.
    property real segmentCornerRadius: 2
    property color segmentTintColor: "transparent"
    readonly property int buttonCount: hostComponent && hostComponent.count > 0 ? hostComponent.count : 1

    property alias dataGroup: row
    property Component firstButton: Component {
        TypeInfoSegment {
            barSkin: bar; width: bar.segmentWidth; height: row.height
            skin: Component { ButtonBarFirstButtonTypeInfoSkin {} }
        }
    }
    property Component middleButton: Component {
        TypeInfoSegment {
            barSkin: bar; width: bar.segmentWidth; height: row.height
            skin: Component { ButtonBarMiddleButtonTypeInfoSkin {} }
        }
    }
    property Component lastButton: Component {
        TypeInfoSegment {
            barSkin: bar; width: bar.segmentWidth; height: row.height
            skin: Component { ButtonBarLastButtonTypeInfoSkin {} }
        }
    }
    // The segments share the bar's width.
    readonly property real segmentWidth: Math.floor(row.width / buttonCount)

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
