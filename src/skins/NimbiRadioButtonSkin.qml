import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Theme
import "SkinStates.js" as SkinStates

// A radio button of the settings panels, whose label wraps over as many lines
// as it needs: the control grows to the wrapped text's height (and keeps that
// minimum height afterwards). Off portrait (always on the desktop) the label
// takes the control's width less the radio picture's.
//
// The control follows the stage's orientation through one subscription to its
// window, whatever number of times it is put on the stage.
RadioButton {
    id: control

    readonly property int pictureSize: Device.byDensity(64, 48, 32)
    readonly property int gap: Device.byDensity(20, 15, 10)
    // The text field's vertical text margin: what a text line keeps above and
    // below it.
    readonly property int verticalTextMargin: 2
    // Follows the control; a sample sheet may fix it to show one state.
    property string skinState: SkinStates.button(control)
    readonly property bool pressedLook: skinState.indexOf("down") === 0
    // The minimum height: the picture's, or that of the wrapped label once it
    // outgrew the control. It never shrinks back.
    property real minHeight: pictureSize
    // True on a mobile system while the application is taller than wide.
    readonly property bool portrait: Device.isMobile && stage !== null && stage.height > stage.width
    readonly property QtObject stage: Window.window
    // Raised each time the stage's orientation changes and the label is laid
    // out again for it.
    signal orientationLayout()

    padding: 0
    spacing: gap
    font.pixelSize: Device.byDensity(30, 22, 15)
    implicitWidth: leftPadding + pictureSize + spacing + label.implicitWidth + rightPadding
    implicitHeight: Math.max(minHeight, pictureSize)
    opacity: enabled ? 1 : 0.5

    function layoutLabel() {
        // Rule 2: off portrait, a label narrower than the control takes the
        // control's width less the picture's; in portrait the base width stands.
        const base = Math.max(0, control.width - control.pictureSize - control.spacing)
        label.width = !portrait && label.width < control.width
                      ? Math.max(0, control.width - control.pictureSize) : base
        // Rule 1: a label higher than the control makes the control grow.
        if (label.contentHeight > control.height) {
            const grown = label.contentHeight + 2 * verticalTextMargin
            if (grown > minHeight) minHeight = grown
        }
    }
    onWidthChanged: layoutLabel()
    onHeightChanged: layoutLabel()
    onTextChanged: Qt.callLater(layoutLabel)
    onPortraitChanged: { layoutLabel(); orientationLayout() }
    Component.onCompleted: layoutLabel()

    indicator: Item {
        objectName: "radio"
        x: control.leftPadding
        y: control.topPadding
        width: control.pictureSize
        height: control.pictureSize
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "#b2b2b2"
            Rectangle {
                x: 1
                y: 1
                width: parent.width - 2
                height: parent.height - 2
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: control.pressedLook ? "#d3d3d3" : "#e7e7e7" }
                    GradientStop { position: 1; color: control.pressedLook ? "#ffffff" : "#fdfdfd" }
                }
            }
            Rectangle {
                objectName: "dot"
                anchors.centerIn: parent
                width: parent.width * 0.44
                height: width
                radius: width / 2
                color: control.pressedLook ? "#8c8c8c" : "#3a3a3a"
                visible: control.checked || control.pressedLook
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -2
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: NimbiColorUtils.globalStyle.focusColor || "transparent"
            visible: control.visualFocus
        }
    }
    // The label sizes itself from its left edge and grows downwards.
    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.contentHeight
        Text {
            id: label
            objectName: "labelDisplay"
            textFormat: Text.PlainText
            x: control.pictureSize + control.spacing
            y: Math.max(0, (control.availableHeight - contentHeight) / 2)
            text: control.text
            font: control.font
            color: "#333333"
            wrapMode: Text.WordWrap
            onContentHeightChanged: control.layoutLabel()
        }
    }
}
