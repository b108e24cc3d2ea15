import QtQuick
import Nimbi.Platform.Ui

// The app's mobile push button: the host's label with a one-pixel shadow over
// a rounded face framed by a 1 px line. The skins built on it give the frame
// and the two colours of the face's vertical gradient for the current state;
// disabled, the whole button is drawn at half opacity.
Skin {
    id: skin
    // The host as its class: this skin is a push button's.
    readonly property SkinButton host: hostComponent as SkinButton

    // The corner ellipse of the face: each corner is the quarter of an ellipse
    // this wide and high.
    property real cornerRadius: Device.byDensity(24, 12, 12)
    property color frameColor: "#4d4d4d"
    property color fillTop: "#ffffff"
    property color fillBottom: "#ebebeb"
    property color labelColor: "#ffffff"
    property color labelShadowColor: Qt.rgba(0, 0, 0, 0.5)
    // Upwards: the shadow lies one pixel above the label.
    property real labelShadowOffset: -1

    property alias labelDisplay: label
    property alias frame: frame
    property alias face: face

    readonly property bool down: state === "down" || state === "downAndSelected"
    readonly property bool over: state === "over" || state === "overAndSelected"
    readonly property real padding: Device.byDensity(24, 18, 12)
    readonly property real minWidth: 21
    readonly property real minHeight: 21
    implicitWidth: Math.max(minWidth, label.implicitWidth + 2 * padding)
    implicitHeight: Math.max(minHeight, label.implicitHeight + padding)

    Rectangle {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        radius: skin.cornerRadius / 2
        color: skin.frameColor
        Rectangle {
            id: face
            objectName: "face"
            anchors.fill: parent
            anchors.margins: 1
            radius: Math.max(0, (skin.cornerRadius - 1) / 2)
            gradient: Gradient {
                GradientStop { position: 0; color: skin.fillTop }
                GradientStop { position: 1; color: skin.fillBottom }
            }
        }
    }
    Text {
        objectName: "labelShadow"
        textFormat: Text.PlainText
        x: label.x
        y: label.y + skin.labelShadowOffset
        width: label.width
        height: label.height
        text: label.text
        font: label.font
        color: skin.labelShadowColor
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
        elide: label.elide
        visible: text.length > 0
    }
    Text {
        id: label
        objectName: "labelDisplay"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, Math.max(0, skin.width - 2 * skin.padding))
        text: skin.host ? skin.host.label : ""
        color: skin.labelColor
        font.pixelSize: Device.byDensity(30, 22, 15)
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } }
    ]
}
