pragma ComponentBehavior: Bound
import QtQuick

// A soft drop shadow under a rectangular item, drawn as stacked translucent
// rounded rectangles (no shader effect, so it shows on every renderer). Give it
// the geometry of the item it lies under and a shadow preset (the maps of
// NimbiFilterUtils: distance, angle, color, alpha, blurX, blurY).
Item {
    id: root

    property var filter: ({ color: "#000000", alpha: 1, blurX: 4, blurY: 4,
                            horizontalOffset: 2.83, verticalOffset: 2.83 })
    // The corner radius of the item casting the shadow.
    property real radius: 0

    readonly property real blur: Math.max(filter.blurX || 0, filter.blurY || 0)
    readonly property real offsetX: filter.horizontalOffset || 0
    readonly property real offsetY: filter.verticalOffset || 0
    readonly property color shadowColor: filter.color || "#000000"
    // Layers spread the blur from half of it inside the edge to half outside;
    // where they all overlap the shadow reaches the preset's alpha.
    readonly property int layers: Math.max(1, Math.round(blur))
    readonly property real layerAlpha: 1 - Math.pow(1 - Math.min(0.999, filter.alpha === undefined ? 1 : filter.alpha),
                                                    1 / layers)

    Repeater {
        model: root.layers
        Rectangle {
            required property int index
            readonly property real spread: root.layers > 1
                                           ? -root.blur / 2 + root.blur * index / (root.layers - 1) : 0
            x: root.offsetX - spread
            y: root.offsetY - spread
            width: root.width + 2 * spread
            height: root.height + 2 * spread
            radius: Math.max(0, root.radius + spread)
            color: Qt.rgba(root.shadowColor.r, root.shadowColor.g, root.shadowColor.b, root.layerAlpha)
        }
    }
}
