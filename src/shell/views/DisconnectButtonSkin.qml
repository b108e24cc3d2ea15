import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme

// The disconnect button of the home screen: a rounded face in the brand's bar
// colour with a 1 px dark frame, a white gloss (upside down while pressed) and
// the disconnect icon, half the button's height, centred, with a dark
// one-pixel shadow above it.
Skin {
    id: skin
    readonly property real cornerRadius: Device.byDensity(24, 12, 12)
    readonly property bool down: state === "down"
    implicitWidth: 60
    implicitHeight: 32

    Rectangle {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        radius: skin.cornerRadius / 2
        color: "#4d4d4d"
        Rectangle {
            id: face
            objectName: "face"
            anchors.fill: parent
            anchors.margins: 1
            radius: (skin.cornerRadius - 1) / 2
            color: NimbiColorUtils.buttonBarColor
        }
        Rectangle {
            objectName: "gloss"
            anchors.fill: face
            radius: face.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, skin.down ? 0.3 : 0) }
                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, skin.down ? 0 : 0.3) }
            }
        }
    }
    // The icon's shadow (the theme's one-pixel dark preset at distance -1): the
    // icon's silhouette in black at half opacity, one pixel above it. The
    // preset's colour carries its alpha already, so the silhouette is drawn
    // at full opacity.
    Loader {
        id: iconShadow
        objectName: "disconnectIconShadow"
        readonly property var filter: NimbiFilterUtils.onePixelDarkMediumAlpha(-1)
        x: icon.x + filter.horizontalOffset
        y: icon.y + filter.verticalOffset
        width: icon.width
        height: icon.height
        source: "qrc:/Nimbi/Skins/disconnect_icon.qml"
        onLoaded: item.silhouetteColor = filter.color
    }
    Loader {
        id: icon
        objectName: "disconnectIcon"
        anchors.centerIn: parent
        height: skin.height / 2
        width: item && item.implicitHeight > 0 ? item.implicitWidth * height / item.implicitHeight : height
        source: "qrc:/Nimbi/Skins/disconnect_icon.qml"
    }
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } }
    ]
}
