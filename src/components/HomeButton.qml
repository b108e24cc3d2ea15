import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme

// A tile of the home screen: a filled background, the area's icon, its caption
// and the number of new items. The icon container is scaled, and on mobile the
// caption sized, from the stage at every layout (HomeButton.layoutFor).
Item {
    id: tile

    property string labelButton
    property string count: ""
    // Each write adds a new drawing of that icon component (an address).
    property url iconButton
    property bool isExpeButton: false
    // A tap on the tile.
    signal clicked()

    readonly property real stageWidth: Window.width
    readonly property real stageHeight: Window.height
    readonly property var metrics: layoutFor(Device.isMobile, stageWidth, stageHeight, isExpeButton)

    property alias labelHome: caption
    property alias myIconContainer: icons

    // The caption keeps a margin inside the tile's background on both sides; it
    // wraps between words, and when its longest word does not fit the room it
    // is drawn smaller (long Italian and Spanish words on a phone's small tiles).
    readonly property real captionSize: metrics.fontSize > 0 ? metrics.fontSize : 14
    readonly property real captionMargin: Math.max(4, Math.round(captionSize * 0.4))
    readonly property real captionRoom: Math.max(0, background.width - 2 * captionMargin)
    readonly property real captionFit: widestWord.implicitWidth > captionRoom && widestWord.implicitWidth > 0
        ? Math.max(8, Math.floor(captionSize * captionRoom / widestWord.implicitWidth)) : captionSize

    // The icon is never drawn larger than the room its tile leaves beside the
    // caption: on a low stage (a turned phone) the scale of the rules below
    // would push the icon and caption out of the tile.
    readonly property real roomForIcon: Math.max(0, Math.min(background.width - 8,
        background.height - 8 - caption.height - group.spacing))

    // { scale, fontSize } for a tile; fontSize 0 leaves the caption's size alone.
    function layoutFor(mobile, w, h, large) {
        if (!mobile) return { scale: large ? 3 : 1, fontSize: 0 }
        if (h > w) {
            if (w <= 300) return { scale: large ? 2 : 0.5, fontSize: 10 }
            if (w <= 350) return { scale: large ? 3 : 1.2, fontSize: 12 }
            if (w < 500) return { scale: large ? 5 : 2, fontSize: 20 }
            if (w < 900) return { scale: large ? 6 : 2.5, fontSize: 26 }
            return { scale: large ? 6 : 2, fontSize: 26 }
        }
        if (h < 300) return { scale: large ? 2 : 0.6, fontSize: 12 }
        if (h < 500) return { scale: large ? 3 : 1.3, fontSize: 20 }
        return { scale: large ? 6 : 2, fontSize: 26 }
    }

    onIconButtonChanged: {
        if (iconButton.toString().length === 0) return
        const c = Qt.createComponent(iconButton)
        if (c.status !== Component.Ready) {
            console.warn("HomeButton: cannot draw", iconButton, c.errorString())
            return
        }
        c.createObject(icons, { width: Qt.binding(() => icons.width), height: Qt.binding(() => icons.height) })
    }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        anchors.margins: 4
        radius: 6
        color: NimbiColorUtils.buttonBarColor
        border.color: Qt.darker(color, 1.2)
    }
    Column {
        id: group
        anchors.centerIn: parent
        spacing: 6
        Item {
            width: icons.width * icons.scale
            height: icons.height * icons.scale
            anchors.horizontalCenter: parent.horizontalCenter
            Item {
                id: icons
                objectName: "myIconContainer"
                width: 32
                height: 32
                anchors.centerIn: parent
                scale: Math.min(tile.metrics.scale, tile.roomForIcon / 32)
            }
        }
        Text {
            id: caption
            objectName: "labelHome"
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, tile.captionRoom)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: tile.labelButton
            color: "#ffffff"
            font.bold: true
            font.pixelSize: tile.captionFit
        }
    }
    // The caption's longest word at the caption's own size: one word a line.
    Text {
        id: widestWord
        textFormat: Text.PlainText
        visible: false
        text: tile.labelButton.split(/\s+/).join("\n")
        font.bold: true
        font.pixelSize: tile.captionSize
    }
    Rectangle {
        id: badge
        objectName: "counter"
        visible: tile.count.length > 0
        anchors.top: background.top
        anchors.right: background.right
        anchors.margins: 6
        height: Math.max(counterText.implicitHeight + 6, 22)
        width: Math.max(height, counterText.implicitWidth + 12)
        radius: height / 2
        color: "#d7141a"
        border.color: "#ffffff"
        Text {
            id: counterText
            objectName: "counterText"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: tile.count
            color: "#ffffff"
            font.bold: true
            font.pixelSize: Math.max(12, caption.font.pixelSize * 0.8)
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tile.clicked()
    }
}
