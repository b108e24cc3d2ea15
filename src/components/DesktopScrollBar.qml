import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Components

// The plain vertical scroll bar of a screen on desktop, along the screen's right
// edge from `topOffset` to the bottom, shown only while the content is taller than
// its viewport. The content stays where the screen's layout puts it.
ScrollBar {
    id: bar
    required property Item viewport
    property real topOffset: 0
    readonly property Flickable flick: viewport instanceof Flickable ? viewport : null

    orientation: Qt.Vertical
    policy: ScrollBar.AlwaysOn
    visible: flick !== null && size < 1.0
    x: parent ? parent.width - width : 0
    y: topOffset
    height: parent ? Math.max(parent.height - topOffset, 0) : 0
    size: flick ? flick.visibleArea.heightRatio : 1
    position: flick ? flick.visibleArea.yPosition : 0
    onPositionChanged: {
        if (flick && (pressed || active))
            flick.contentY = position * flick.contentHeight + flick.originY
    }
}
