import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme
import "SkinStates.js" as SkinStates

// A check box of the settings panels and of the sign-in box: a grey rounded
// box with a light vertical gradient drawn at the control's top-left corner
// (never stretched), the tick over it and the label to its right. Pressed, it
// shows the pressed tick whether or not it is selected. The greys are the same
// for every brand; disabled, the whole box is drawn at half opacity. Made of
// Qt Quick's own items, so that the sign-in screen, the first one shown, needs
// none of the Controls modules: a click or the space bar toggles it and
// `toggled` tells the user's toggles, as a control's check box does.
Item {
    id: control

    property string text
    property bool checked: false
    property font font
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    property real spacing: gap
    readonly property alias pressed: area.pressed
    readonly property alias hovered: area.containsMouse
    // The keyboard focus (it comes by Tab only: a click leaves the focus where it is).
    readonly property bool visualFocus: activeFocus

    // The user toggled the box (a click or the space bar).
    signal toggled()
    signal clicked()

    function toggle() { checked = !checked }

    // By density class 320, 240, other.
    readonly property int boxSize: Device.byDensity(64, 48, 32)
    readonly property int gap: Device.byDensity(20, 15, 10)
    readonly property int borderSize: Device.byDensity(4, 2, 2)
    readonly property int minWidth: boxSize
    readonly property int minHeight: boxSize
    // Follows the control; a sample sheet may fix it to show one state.
    property string skinState: SkinStates.button(control)
    readonly property bool pressedLook: skinState.indexOf("down") === 0

    // The tick for the state: blank (nothing drawn) when neither pressed nor selected.
    readonly property url symbol: {
        if (!pressedLook && !checked) return ""
        return "qrc:/Nimbi/Skins/CheckBox_tickUp" + (pressedLook ? "Selected" : "")
               + "_" + boxSize + "px.qml"
    }
    readonly property color gradientTop: skinState === "over" || skinState === "overAndSelected" ? "#ffffff"
                                       : skinState === "down" || skinState === "downAndSelected" ? "#d3d3d3"
                                       : "#e7e7e7"
    readonly property color gradientBottom: skinState === "over" || skinState === "overAndSelected" ? "#ffffff"
                                          : skinState === "down" || skinState === "downAndSelected" ? "#ffffff"
                                          : "#fdfdfd"

    activeFocusOnTab: true
    font.pixelSize: Device.byDensity(30, 22, 15)
    implicitWidth: Math.max(minWidth, leftPadding + boxSize + (text.length > 0 ? spacing + label.implicitWidth : 0) + rightPadding)
    implicitHeight: Math.max(minHeight, label.implicitHeight + topPadding + bottomPadding)
    opacity: enabled ? 1 : 0.5

    function userToggle() {
        toggle()
        toggled()
        clicked()
    }

    Keys.onPressed: (event) => { if (event.key === Qt.Key_Space && !event.isAutoRepeat) event.accepted = true }
    Keys.onReleased: (event) => {
        if (event.key !== Qt.Key_Space || event.isAutoRepeat) return
        event.accepted = true
        control.userToggle()
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: control.enabled
        hoverEnabled: true
        onClicked: control.userToggle()
    }

    Item {
        objectName: "box"
        x: control.leftPadding
        y: control.topPadding
        width: control.boxSize
        height: control.boxSize

        Rectangle {
            objectName: "boxFrame"
            anchors.fill: parent
            radius: control.borderSize / 2
            color: "#b2b2b2"
            Rectangle {
                objectName: "boxFill"
                x: 1
                y: 1
                width: parent.width - 2
                height: parent.height - 2
                radius: Math.max(0, (control.borderSize - 1) / 2)
                gradient: Gradient {
                    GradientStop { position: 0; color: control.gradientTop }
                    GradientStop { position: 1; color: control.gradientBottom }
                }
            }
        }
        Loader {
            objectName: "tick"
            anchors.fill: parent
            source: control.symbol
        }
        // The focus highlight surrounds the box alone, not the label.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -2
            radius: control.borderSize / 2 + 2
            color: "transparent"
            border.width: 2
            border.color: NimbiColorUtils.globalStyle.focusColor || "transparent"
            visible: control.visualFocus
        }
    }
    Text {
        id: label
        objectName: "labelDisplay"
        textFormat: Text.PlainText
        x: control.leftPadding
        y: control.topPadding
        width: Math.max(0, control.width - control.leftPadding - control.rightPadding)
        height: Math.max(0, control.height - control.topPadding - control.bottomPadding)
        leftPadding: control.boxSize + control.spacing
        text: control.text
        font: control.font
        color: "#333333"
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
    }
}
