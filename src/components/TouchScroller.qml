import QtQuick
import Nimbi.Components
import Nimbi.Skins

// The touch scroller of a screen on mobile: as wide as the screen, from its top
// (moved down under a type bar) to the screen's bottom, scrolling vertically
// only. A Flickable content (a list) scrolls itself; any other content is
// wrapped in one. The scroll position goes below 0 while the content is pulled
// down past its top. Its vertical bar shows for the first second, then fades.
Item {
    id: scroller
    required property Item viewport
    readonly property Flickable flickable: viewport instanceof Flickable ? viewport : wrapper
    readonly property real verticalScrollPosition: flickable.contentY - flickable.originY

    width: parent ? parent.width : 0
    height: parent ? Math.max(parent.height - y, 0) : 0
    clip: true

    Flickable {
        id: wrapper
        anchors.fill: parent
        enabled: scroller.flickable === wrapper
        contentWidth: width
        contentHeight: scroller.viewport ? scroller.viewport.height : 0
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
    }

    InitialFadeScrollerSkin {
        objectName: "scrollerSkin"
        hostComponent: scroller
    }

    function adopt() {
        if (!viewport)
            return
        // The scroller places its content; the screen's own anchors would fight it.
        viewport.anchors.fill = undefined
        viewport.anchors.top = undefined
        viewport.anchors.bottom = undefined
        viewport.anchors.left = undefined
        viewport.anchors.right = undefined
        if (viewport instanceof Flickable) {
            viewport.parent = scroller
            viewport.x = 0
            viewport.y = 0
            viewport.width = Qt.binding(() => scroller.width)
            viewport.height = Qt.binding(() => scroller.height)
            viewport.flickableDirection = Flickable.VerticalFlick
            viewport.boundsBehavior = Flickable.DragAndOvershootBounds
        } else {
            viewport.parent = wrapper.contentItem
            viewport.x = 0
            viewport.y = 0
            viewport.width = Qt.binding(() => scroller.width)
        }
    }
    Component.onCompleted: adopt()
}
