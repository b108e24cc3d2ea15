import QtQuick
import Nimbi.Platform.Ui

// A text of a tutorial page: white, wrapped (inside a word too when a word is
// wider than the text), in the plain face until the page gives it one of the
// app's named text styles (the handwriting ones). `sizeFactor` scales its
// type: the page's density and the share the page found to fit its region.
Text {
    id: label
    property string styleName: ""
    property real plainSize: 16
    property real sizeFactor: 1
    readonly property var textStyle: styleName.length > 0 ? StyleRegistry.style(styleName) : ({})
    readonly property real baseSize: textStyle.fontSize !== undefined ? textStyle.fontSize : plainSize
    // Where its letters are drawn, in its own coordinates.
    readonly property real paintedX: horizontalAlignment === Text.AlignRight ? width - contentWidth
        : horizontalAlignment === Text.AlignHCenter ? (width - contentWidth) / 2 : 0

    textFormat: Text.PlainText
    color: textStyle.color !== undefined ? textStyle.color : "#ffffff"
    wrapMode: Text.Wrap
    font.family: textStyle.fontFamily !== undefined ? textStyle.fontFamily : Qt.application.font.family
    font.pixelSize: Math.max(7, Math.round(baseSize * sizeFactor))
    style: Text.Raised
    styleColor: "#80000000"
}
