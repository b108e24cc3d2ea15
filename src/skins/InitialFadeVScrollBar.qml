pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui

// A vertical scroll bar that shows itself for the first second of its life,
// whatever its scroller asks, then fades from 1 to 0.1 over 800 ms and is gone
// for good: opacity 0, hidden and scaled to 0 on both axes. During the hold,
// changes to its opacity, visibility and scales from outside are undone; from
// the fade on they take effect (but, at opacity and scale 0, a bar made visible
// again stays unseen). The hold starts when the bar is made, not when it is
// first shown.
ScrollBar {
    id: bar

    property bool keepScrollBars: true
    readonly property alias initialFadeTimer: holdTimer
    property NumberAnimation initialFadeAnimation: null
    // Both scales: the item's own scale is one number.
    property real scaleX: 1
    property real scaleY: 1

    orientation: Qt.Vertical
    policy: ScrollBar.AlwaysOn
    interactive: false
    padding: 2
    implicitWidth: Device.byDensity(12, 9, 6) + leftPadding + rightPadding
    transform: Scale { xScale: bar.scaleX; yScale: bar.scaleY }

    contentItem: Rectangle {
        implicitWidth: Device.byDensity(12, 9, 6)
        radius: width / 2
        color: "#80000000"
    }
    background: Item {}

    // While holding, the bar stays opaque, visible and at scale 1.
    onOpacityChanged: if (keepScrollBars && opacity !== 1) opacity = 1
    onVisibleChanged: if (keepScrollBars && !visible) visible = true
    onScaleXChanged: if (keepScrollBars && scaleX !== 1) scaleX = 1
    onScaleYChanged: if (keepScrollBars && scaleY !== 1) scaleY = 1

    Timer {
        id: holdTimer
        interval: 1000
        repeat: true
        running: true
        onTriggered: bar.handleInitialFadeOut()
    }

    function handleInitialFadeOut() {
        holdTimer.stop()
        keepScrollBars = false
        initialFadeAnimation = fadeFactory.createObject(bar)
        initialFadeAnimation.finished.connect(handleEffectEnd)
        initialFadeAnimation.start()
    }
    function handleEffectEnd() {
        initialFadeAnimation.finished.disconnect(handleEffectEnd)
        opacity = 0
        visible = false
        scaleX = 0
        scaleY = 0
    }
    Component {
        id: fadeFactory
        NumberAnimation { target: bar; property: "opacity"; from: 1; to: 0.1; duration: 800 }
    }
}
