pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Components

// The tab menu: the brand's bar gradient behind a row of square icon buttons,
// or a column of them along the left edge. The three button factories make the
// same button.
//
// Geometry: every button is a square as thick as the bar; the buttons stand
// side by side without gaps from the bar's start (x = 0 in a row, y = 0 in a
// column), in item order, hidden items taking no room. So on a phone in
// portrait the visible button i spans x = i * side .. (i + 1) * side, with side
// the bar's height (a tenth of the screen's height). On a phone whose visible
// buttons would not all fit along the bar at that side (on a screen longer
// than 2:1, five squares of a tenth of its height are wider than the screen),
// the side is the bar's length over the visible buttons, and the smaller
// squares stand in the middle of the bar's thickness.
//
// On the desktop the column scrolls when the buttons do not fit: the mouse
// wheel, the scroll bar at the right edge and the two arrow strips at the top
// and the bottom that show while the pointer is over the bar ("overedTop",
// "overedMiddle", "overedBottom").
Skin {
    id: menuSkin

    // A column along the left edge, where the frame puts a bar of orientation
    // "vertical": a turned phone (state "vertical") or the desktop menu, which
    // keeps its host's other states.
    readonly property bool column: hostComponent !== null && hostComponent.orientation === "vertical"
    // The side of every button's square.
    readonly property real thickness: column ? width : height

    property alias dataGroup: buttons
    property Component firstButton: menuButton
    property Component middleButton: menuButton
    property Component lastButton: menuButton
    // The desktop's scroll parts; a phone's menu always fits.
    property Item topScrollButton: Device.isMobile ? null : topArrow
    property Item bottomScrollButton: Device.isMobile ? null : bottomArrow
    property Item vScrollBar: Device.isMobile ? null : scrollBar

    // The buttons that show, hidden items left out (none while the bar hides).
    readonly property int shownCount: buttons.visibleChildren.length

    Component {
        id: menuButton
        NimbiButtonBarButton {
            // What ButtonBarButtonSkin sizes itself by: off mobile the bar's
            // thickness; on a phone the room along the bar for each button.
            readonly property real barThickness: menuSkin.thickness
            readonly property real barLength: menuSkin.column ? menuSkin.height : menuSkin.width
            readonly property int shownCount: menuSkin.shownCount
        }
    }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        gradient: Gradient {
            orientation: menuSkin.column ? Gradient.Horizontal : Gradient.Vertical
            GradientStop { position: 0; color: NimbiColorUtils.buttonBarGradientLightColor }
            GradientStop { position: 1; color: NimbiColorUtils.buttonBarGradientDarkColor }
        }
    }
    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        clip: true
        contentWidth: buttons.width
        contentHeight: buttons.height
        flickableDirection: menuSkin.column ? Flickable.VerticalFlick : Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        // Only a menu longer than the bar moves.
        interactive: menuSkin.column ? contentHeight > height : contentWidth > width
        onContentYChanged: if (scrollBar.value !== contentY) scrollBar.value = contentY
        onHeightChanged: scrollBar.value = Math.min(scrollBar.value, scrollBar.maximum)

        Grid {
            id: buttons
            objectName: "dataGroup"
            // Squares thinner than the bar stand in the middle of its thickness.
            x: menuSkin.column ? Math.max(0, Math.floor((scroller.width - width) / 2)) : 0
            y: menuSkin.column ? 0 : Math.max(0, Math.floor((scroller.height - height) / 2))
            // One column along the left edge, one row otherwise.
            columns: menuSkin.column ? 1 : 64
            spacing: 0
        }
    }
    ScrollBar {
        id: scrollBar
        objectName: "vScrollBar"
        // The scroll position in pixels, its end and one page, for the host.
        property real value: 0
        readonly property real maximum: Math.max(0, scroller.contentHeight - scroller.height)
        readonly property real pageSize: scroller.height
        onValueChanged: if (scroller.contentY !== value) scroller.contentY = value
        onMaximumChanged: if (value > maximum) value = maximum

        visible: false
        orientation: Qt.Vertical
        policy: ScrollBar.AlwaysOn
        x: menuSkin.width - width
        height: menuSkin.height
        size: scroller.visibleArea.heightRatio
        position: scroller.visibleArea.yPosition
        onPositionChanged: if (pressed || active) scrollBar.value = position * scroller.contentHeight
        contentItem: Rectangle {
            implicitWidth: 4
            radius: 2
            color: "#b3ffffff"
        }
        background: null
    }
    MenuScrollArrow {
        id: topArrow
        objectName: "topScrollButton"
        z: 1
        pointsUp: true
        width: menuSkin.width
        height: Math.max(16, Math.round(menuSkin.thickness * 0.3))
        visible: false
    }
    MenuScrollArrow {
        id: bottomArrow
        objectName: "bottomScrollButton"
        z: 1
        pointsUp: false
        width: menuSkin.width
        height: topArrow.height
        y: menuSkin.height - height
        visible: false
    }

    states: [
        State { name: "normal" },
        State { name: "horizontal" },
        State { name: "vertical" },
        State { name: "disabled"; PropertyChanges { target: menuSkin; opacity: 0.5 } },
        State {
            name: "overedTop"
            PropertyChanges { target: scrollBar; visible: true }
            PropertyChanges { target: bottomArrow; visible: true }
        },
        State {
            name: "overedMiddle"
            PropertyChanges { target: scrollBar; visible: true }
            PropertyChanges { target: topArrow; visible: true }
            PropertyChanges { target: bottomArrow; visible: true }
        },
        State {
            name: "overedBottom"
            PropertyChanges { target: scrollBar; visible: true }
            PropertyChanges { target: topArrow; visible: true }
        }
    ]
}
