pragma ComponentBehavior: Bound
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Views

// What the language bar's buttons share: a background rectangle and, over it,
// a rectangle holding a two-colour gradient; the item's flag on top, inset from
// the edges, with a white one-pixel shadow below it; no text. The selected
// button is dark grey with a glow on the upper rectangle, hovered or pressed
// alike; hover and press lighten or darken an unselected one; only an
// unselected disabled button is drawn at half opacity.
Skin {
    id: skin

    property color gradientFirstColor: normalFirstColor
    property color gradientSecondColor: normalSecondColor
    readonly property color normalFirstColor: "#f7f7f7"
    readonly property color normalSecondColor: "#d9d9d9"
    property bool glowOn: false

    // The flag, made from the item's icon once the skin is complete (iconSetUp).
    property Item iconDisplay: null
    property real iconInset: 8
    property var iconFilters: []

    property alias background: back
    property alias upperRectangle: upper

    implicitWidth: 21
    implicitHeight: 21

    // Once: the inset by density on mobile, the icon's shadow, its height from
    // the button's height now (a later change of height keeps them), letterbox
    // fitting and the inset on the four sides. An item without an icon skips
    // all of it.
    function iconSetUp() {
        const item = hostComponent ? hostComponent.itemData : undefined
        const source = item && item.icon ? item.icon : ""
        if (!source || source.toString().length === 0) return
        const component = Qt.createComponent(source)
        if (component.status !== Component.Ready) {
            console.warn("LanguageBarSegmentSkin: cannot draw", source, component.errorString())
            return
        }
        let inset = 8
        if (Device.isMobile)
            inset = Device.byDensity4(7, 5, 4, 8)
        const shadow = NimbiFilterUtils.onePixelLight(1, 0.5)
        const height = Math.max(0, hostComponent.height - 2 * inset)
        const width = Math.max(0, hostComponent.width - 2 * inset)
        iconInset = inset
        iconFilters = [shadow]
        iconBox.x = inset
        iconBox.y = inset
        iconBox.width = width
        iconBox.height = height
        iconShadow.source = source
        iconShadow.filter = shadow
        iconDisplay = component.createObject(iconBox)
        iconBox.fit(iconDisplay)
    }
    Component.onCompleted: iconSetUp()

    Rectangle {
        id: back
        objectName: "background"
        anchors.fill: parent
        radius: 4
        color: "#8c8c8c"
    }
    Rectangle {
        id: upper
        objectName: "upperRectangle"
        anchors.fill: parent
        anchors.margins: 1
        radius: 3
        gradient: Gradient {
            GradientStop { position: 0; color: skin.gradientFirstColor }
            GradientStop { position: 1; color: skin.gradientSecondColor }
        }
        // The selected glow: light frames fading inwards from the edge.
        Item {
            id: glow
            objectName: "glow"
            anchors.fill: parent
            visible: skin.glowOn
            Repeater {
                model: 3
                Rectangle {
                    required property int index
                    anchors.fill: parent
                    anchors.margins: index * 2
                    radius: Math.max(0, upper.radius - index)
                    color: "transparent"
                    border.color: "#9fd3ff"
                    border.width: 2
                    opacity: 0.7 - index * 0.22
                }
            }
        }
    }
    Item {
        id: iconBox
        objectName: "iconBox"
        // Letterbox: the drawing's own proportions (its view box), centred.
        function fit(icon) {
            if (!icon) return
            const vbw = icon.implicitWidth > 0 ? icon.implicitWidth : 1
            const vbh = icon.implicitHeight > 0 ? icon.implicitHeight : 1
            const k = Math.min(width / vbw, height / vbh)
            icon.width = vbw * k
            icon.height = vbh * k
            icon.x = (width - icon.width) / 2
            icon.y = (height - icon.height) / 2
            iconShadow.width = icon.width
            iconShadow.height = icon.height
            iconShadow.x = icon.x + iconShadow.filter.horizontalOffset
            iconShadow.y = icon.y + iconShadow.filter.verticalOffset
        }
        // The shadow filter: the flag's silhouette in the shadow's colour and
        // alpha, offset by its distance and angle, under the flag.
        Loader {
            id: iconShadow
            objectName: "iconShadow"
            property var filter: null
            active: filter !== null
            // The filter's colour carries its alpha.
            onLoaded: item.silhouetteColor = filter.color
            onWidthChanged: if (item) item.width = width
            onHeightChanged: if (item) item.height = height
        }
    }

    states: [
        State { name: "up" },
        State {
            name: "over"
            PropertyChanges { target: skin; gradientFirstColor: "#ffffff"; gradientSecondColor: "#ebebeb" }
        },
        State {
            name: "down"
            PropertyChanges { target: skin; gradientFirstColor: "#bebebe"; gradientSecondColor: "#dcdcdc" }
        },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } },
        State {
            name: "upAndSelected"
            PropertyChanges { target: skin; gradientFirstColor: "#5d5d5d"; gradientSecondColor: "#a8a8a8"; glowOn: true }
        },
        State {
            name: "overAndSelected"
            PropertyChanges { target: skin; gradientFirstColor: "#5d5d5d"; gradientSecondColor: "#a8a8a8"; glowOn: true }
        },
        State {
            name: "downAndSelected"
            PropertyChanges { target: skin; gradientFirstColor: "#5d5d5d"; gradientSecondColor: "#a8a8a8"; glowOn: true }
        },
        State {
            name: "disabledAndSelected"
            PropertyChanges { target: skin; gradientFirstColor: "#5d5d5d"; gradientSecondColor: "#a8a8a8"; glowOn: true }
        }
    ]
}
