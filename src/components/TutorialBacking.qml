import QtQuick

// The dark rounded backing under a text of a tutorial page, so that the text
// reads over the list beneath the veil: it follows where the texts of `texts`
// draw their letters (TutorialLabel.paintedX, contentWidth, contentHeight),
// with a margin.
Rectangle {
    id: backing
    property list<Item> texts
    readonly property real pad: 8

    function shown(t) { return t && t.visible && t.text.length > 0 && t.contentWidth > 0 }
    readonly property rect area: {
        let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity
        for (let i = 0; i < texts.length; ++i) {
            const t = texts[i]
            if (!shown(t) || !parent) continue
            const p = t.mapToItem(parent, t.paintedX, 0)
            left = Math.min(left, p.x)
            top = Math.min(top, p.y)
            right = Math.max(right, p.x + t.contentWidth)
            bottom = Math.max(bottom, p.y + t.contentHeight)
            // Bindings follow what moves.
            void (t.x + t.y + t.width + t.parent.x + t.parent.y)
        }
        return left === Infinity ? Qt.rect(0, 0, 0, 0) : Qt.rect(left, top, right - left, bottom - top)
    }
    visible: area.width > 0
    x: area.x - pad
    y: area.y - pad
    width: area.width + 2 * pad
    height: area.height + 2 * pad
    radius: pad
    color: "#b3000000"
}
