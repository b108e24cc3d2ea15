import QtQuick
import Nimbi.Platform.Ui

// A text of a tutorial page: white, wrapped, in the plain face until the page
// gives it one of the app's named text styles (the handwriting ones).
Text {
    id: label
    property string styleName: ""
    property real plainSize: 16
    readonly property var textStyle: styleName.length > 0 ? StyleRegistry.style(styleName) : ({})

    textFormat: Text.PlainText
    color: textStyle.color !== undefined ? textStyle.color : "#ffffff"
    wrapMode: Text.WordWrap
    font.family: textStyle.fontFamily !== undefined ? textStyle.fontFamily : Qt.application.font.family
    font.pixelSize: textStyle.fontSize !== undefined ? textStyle.fontSize : plainSize
    style: Text.Raised
    styleColor: "#80000000"
}
