pragma ComponentBehavior: Bound
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Components

// A tab menu button: a square as thick as the menu, the item's icon fitted
// into it, a frame with a soft glow on the selected item and the item's counter
// in a round badge. On a phone the menu is a tenth of the stage's longer side
// thick; elsewhere the square takes the thickness of the bar that holds the
// button (`barThickness`, given by ButtonBarSkin), whatever the window's shape.
// On a phone the square's side is at most the bar's length over the buttons
// that show (`barLength`, `shownCount`), so that every tab stays on a screen
// longer than 2:1.
Skin {
    id: skin

    readonly property var item: hostComponent ? hostComponent.valueObject : null
    readonly property real stageWidth: Window.width > 0 ? Window.width : 0
    readonly property real stageHeight: Window.height > 0 ? Window.height : 0
    readonly property real barThickness: hostComponent && hostComponent.barThickness !== undefined
        ? hostComponent.barThickness : 0
    readonly property real barLength: hostComponent && hostComponent.barLength !== undefined
        ? hostComponent.barLength : 0
    readonly property int shownCount: hostComponent && hostComponent.shownCount !== undefined
        ? hostComponent.shownCount : 0
    // The side of the button's square, taken afresh whenever the stage or the
    // bar changes while the button is on the stage; off the stage it keeps the
    // last one.
    property real bestSize: 0
    function resize() {
        if (stageWidth <= 0 || stageHeight <= 0) return
        let side = !Device.isMobile && barThickness > 0
            ? barThickness : Math.max(stageWidth * 0.1, stageHeight * 0.1)
        if (Device.isMobile && barLength > 0 && shownCount > 0)
            side = Math.min(side, Math.floor(barLength / shownCount))
        if (side !== bestSize) bestSize = side
    }
    onStageWidthChanged: resize()
    onStageHeightChanged: resize()
    onBarThicknessChanged: resize()
    onBarLengthChanged: resize()
    onShownCountChanged: resize()
    // Decided once, when the skin is made: a narrow stage gets a small badge
    // drawn off the button's centre.
    property bool narrow: false
    readonly property real counterFontSize: narrow ? 9 : Math.max(10, Math.round(bestSize * 0.16))
    readonly property real calculatedWidthHeight: counterFontSize * 2

    implicitWidth: bestSize
    implicitHeight: bestSize

    property alias iconContainer: icons
    property alias counterGroup: counter
    property alias itemCounter: counterText

    Component.onCompleted: {
        narrow = stageWidth > 0 && stageWidth < 400
        resize()
    }

    Rectangle {
        id: hitZone
        objectName: "hitZone"
        width: skin.bestSize
        height: skin.bestSize
        color: "transparent"
    }
    // The glow of the selected item: layered frames fading outwards from the
    // selection rectangle, as far out as its blur.
    Item {
        id: glow
        objectName: "glowFilter"
        readonly property real blurX: skin.bestSize * 0.2
        readonly property real blurY: skin.bestSize * 0.2
        anchors.fill: selection
        visible: selection.visible
        Repeater {
            model: 4
            Rectangle {
                required property int index
                readonly property real spread: glow.blurX * (index + 1) / 10
                x: -spread
                y: -spread
                width: glow.width + 2 * spread
                height: glow.height + 2 * spread
                radius: selection.radius + spread
                color: "transparent"
                border.color: "#ffffff"
                border.width: Math.max(1, glow.blurX / 8)
                opacity: 0.22 - index * 0.05
            }
        }
    }
    Rectangle {
        id: selection
        objectName: "selection"
        anchors.fill: hitZone
        anchors.margins: Math.max(2, Math.round(skin.bestSize * 0.08))
        visible: false
        radius: 4
        color: "#26ffffff"
        border.color: "#ffffff"
        border.width: 2
    }
    Item {
        id: icons
        objectName: "iconContainer"
        anchors.fill: hitZone
    }
    Item {
        id: counter
        objectName: "counterGroup"
        visible: skin.item ? skin.item.hasCounter : false
        width: skin.calculatedWidthHeight
        height: width
        x: skin.narrow ? (hitZone.width - width) / 2 + skin.calculatedWidthHeight * 0.7
                       : hitZone.width - width - 2
        y: skin.narrow ? (hitZone.height - height) / 2 - skin.calculatedWidthHeight * 0.6 : 2
        Rectangle {
            objectName: "shadow"
            x: 1; y: 1
            width: parent.width; height: parent.height
            radius: width / 2
            color: "#66000000"
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "#d7141a"
            border.color: "#ffffff"
            border.width: 1
        }
        Text {
            id: counterText
            objectName: "itemCounter"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: skin.item ? skin.item.count : ""
            color: "#ffffff"
            font.bold: true
            font.pixelSize: skin.counterFontSize
        }
    }
    Item {
        id: strokes
        objectName: "strokeContainer"
        anchors.fill: hitZone
        rotation: Device.isMobile && skin.stageHeight > skin.stageWidth ? 0 : 90
        Rectangle {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: parent.height * 0.6
            color: "#33ffffff"
        }
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } },
        State { name: "upAndSelected"; PropertyChanges { target: selection; visible: true } },
        State { name: "overAndSelected"; PropertyChanges { target: selection; visible: true } },
        State { name: "downAndSelected"; PropertyChanges { target: selection; visible: true } },
        State {
            name: "disabledAndSelected"
            PropertyChanges { target: selection; visible: true }
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
