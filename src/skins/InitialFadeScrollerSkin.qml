import QtQuick
import QtQuick.Controls.Basic

// The look of a touch scroller on mobile: its vertical bar is a fading one,
// seen for the first second and gone after; the horizontal bar is the plain
// one. Both follow the scroller's flickable without taking touches.
Item {
    id: skin
    // The scroller: an item with a `flickable`.
    required property Item hostComponent
    readonly property Flickable flickable: hostComponent ? hostComponent.flickable : null

    property ScrollBar verticalScrollBar: InitialFadeVScrollBar {
        parent: skin
        x: skin.width - width
        height: skin.height
        size: skin.flickable ? Math.min(1, skin.flickable.visibleArea.heightRatio) : 1
        position: skin.flickable ? skin.flickable.visibleArea.yPosition : 0
    }
    property ScrollBar horizontalScrollBar: ScrollBar {
        parent: skin
        orientation: Qt.Horizontal
        interactive: false
        y: skin.height - height
        width: skin.width
        size: skin.flickable ? Math.min(1, skin.flickable.visibleArea.widthRatio) : 1
        position: skin.flickable ? skin.flickable.visibleArea.xPosition : 0
    }

    anchors.fill: parent
    z: 1
}
