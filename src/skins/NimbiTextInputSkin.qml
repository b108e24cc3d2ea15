import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme

// A single-line text field of the search form, the sign-in box and the date
// field: a grey 1 px frame with rounded corners around a light vertical
// gradient, the border picture over it. Selected text takes the theme's
// selection colour; the keyboard focus shows in its focus colour off mobile.
// Drawn with Qt Quick's own text input (the grey prompt stands in it while
// it is empty), so that the sign-in screen, the first one shown, needs none
// of the Controls modules.
FocusScope {
    id: control

    // The corner ellipse by density class.
    readonly property real cornerRadius: Device.byDensity(12, 6, 6)
    readonly property real margin: Device.byDensity(16, 12, 8)

    property alias text: input.text
    property alias placeholderText: prompt.text
    property alias placeholderTextColor: prompt.color
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property alias readOnly: input.readOnly
    property alias maximumLength: input.maximumLength
    property alias validator: input.validator
    property alias acceptableInput: input.acceptableInput
    property alias length: input.length
    property alias font: input.font
    property alias color: input.color
    property alias selectionColor: input.selectionColor
    property alias selectedTextColor: input.selectedTextColor
    property alias horizontalAlignment: input.horizontalAlignment
    property alias verticalAlignment: input.verticalAlignment
    property alias cursorPosition: input.cursorPosition
    readonly property alias contentHeight: input.contentHeight
    property real leftPadding: margin
    property real rightPadding: margin
    property real topPadding: margin / 2
    property real bottomPadding: margin / 2

    signal accepted()
    signal editingFinished()
    signal textEdited()

    function selectAll() { input.selectAll() }
    function clear() { input.clear() }

    activeFocusOnTab: true
    font.pixelSize: Device.byDensity(30, 22, 15)
    implicitWidth: Device.byDensity(400, 300, 200)
    implicitHeight: Math.max(Device.byDensity(72, 54, 36), contentHeight + topPadding + bottomPadding)
    color: "#333333"
    placeholderTextColor: "#9a9a9a"
    selectionColor: NimbiColorUtils.globalStyle.selectionColor || "#c2cef3"
    selectedTextColor: "#000000"
    verticalAlignment: TextInput.AlignVCenter
    opacity: enabled ? 1 : 0.5

    Item {
        objectName: "background"
        anchors.fill: parent
        Rectangle {
            objectName: "frame"
            anchors.fill: parent
            radius: control.cornerRadius / 2
            color: "#b2b2b2"
            Rectangle {
                objectName: "fill"
                x: 1
                y: 1
                width: parent.width - 2
                height: parent.height - 2
                radius: Math.max(0, (control.cornerRadius - 1) / 2)
                gradient: Gradient {
                    GradientStop { position: 0; color: "#f3f3f3" }
                    GradientStop { position: 1; color: "#ffffff" }
                }
            }
        }
        Loader {
            objectName: "TextInput_border"
            anchors.fill: parent
            source: "qrc:/Nimbi/Skins/TextInput_border.qml"
            onLoaded: item.cornerRadius = Qt.binding(() => control.cornerRadius)
        }
        Rectangle {
            objectName: "focusFrame"
            anchors.fill: parent
            radius: control.cornerRadius / 2
            color: "transparent"
            border.width: 2
            border.color: NimbiColorUtils.globalStyle.focusColor || "transparent"
            visible: control.activeFocus && !Device.isMobile
        }
    }

    // A press on the padding edits too, as on the text itself.
    MouseArea {
        anchors.fill: parent
        enabled: control.enabled
        onPressed: (mouse) => {
            input.forceActiveFocus(Qt.MouseFocusReason)
            mouse.accepted = false
        }
    }

    Text {
        id: prompt
        objectName: "placeholder"
        textFormat: Text.PlainText
        x: control.leftPadding
        y: control.topPadding
        width: input.width
        height: input.height
        font: input.font
        verticalAlignment: input.verticalAlignment
        horizontalAlignment: input.horizontalAlignment
        elide: Text.ElideRight
        visible: input.length === 0 && !input.preeditText
    }

    TextInput {
        id: input
        objectName: "input"
        x: control.leftPadding
        y: control.topPadding
        width: Math.max(0, control.width - control.leftPadding - control.rightPadding)
        height: Math.max(0, control.height - control.topPadding - control.bottomPadding)
        focus: true
        clip: true
        enabled: control.enabled
        selectByMouse: true
        onAccepted: control.accepted()
        onEditingFinished: control.editingFinished()
        onTextEdited: control.textEdited()
    }
}
