pragma ComponentBehavior: Bound
import QtQuick

// One wheel of the date spinner: `model` rows labelled by `text(index)`, the
// chosen one in the middle band. show(i) turns it without a report; a turn by
// the user reports each row it brings to the band and the one it stops on
// with picked(i). A change of the number of rows is reported with rebuilt(),
// for the owner to show its value again.
ListView {
    id: wheel

    property var text: (i) => String(i)
    property font font
    // Height of one row; three rows show.
    property real rowHeight: 36
    signal picked(int index)
    signal rebuilt()

    property bool showing: false
    function show(i) {
        if (i < 0 || i >= count || moving) return
        showing = true
        currentIndex = i
        showing = false
    }

    height: rowHeight * 3
    clip: true
    snapMode: ListView.SnapToItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: rowHeight
    preferredHighlightEnd: 2 * rowHeight
    highlightMoveDuration: 0
    boundsBehavior: Flickable.StopAtBounds

    onCurrentIndexChanged: if (moving && !showing && currentIndex >= 0) picked(currentIndex)
    onMovementEnded: if (currentIndex >= 0) picked(currentIndex)
    onCountChanged: rebuilt()

    delegate: Text {
        required property int index
        textFormat: Text.PlainText
        width: ListView.view.width
        height: wheel.rowHeight
        text: wheel.text(index)
        font: wheel.font
        color: "#333333"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        // Fainter away from the band.
        opacity: 1.0 - Math.min(1, Math.abs(y + height / 2 - wheel.contentY - wheel.height / 2) / wheel.height) * 1.2
    }
}
