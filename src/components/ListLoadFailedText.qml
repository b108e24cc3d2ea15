import QtQuick
import Nimbi.Platform.Ui

// The one line of a list screen whose list a failed request left empty: the
// list could not be loaded, and a pull or the next refresh tries again. It
// shows while `failed` holds (the model's flag for that list) and the list has
// no row, and goes when the next answer replaces the list.
Text {
    property bool failed: false
    property int rows: 0

    objectName: "loadFailedText"
    visible: failed && rows === 0
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    text: qsTrId("LIST_LOAD_FAILED")
    color: "#666666"
    font.pixelSize: Device.byDensity(26, 20, 13)
}
