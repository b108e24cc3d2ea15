import QtQuick
import Nimbi.Platform.Ui

// The one line of a list screen whose list a failed request left empty: the
// list could not be loaded, and what tries again: a pull (on a screen that has
// one, on mobile) or the next refresh, or for the notices of one shipment,
// opening them again. It shows while `failed` holds (the model's flag for that
// list) and the list has no row, and goes when the next answer replaces it.
Text {
    property bool failed: false
    property int rows: 0
    // The screen can be pulled down to reload (on mobile).
    property bool canPull: false
    // The list is reloaded only by opening it again (no timer, no pull).
    property bool reopen: false

    objectName: "loadFailedText"
    visible: failed && rows === 0
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    text: reopen ? qsTrId("LIST_LOAD_FAILED_REOPEN")
        : canPull && Device.isMobile ? qsTrId("LIST_LOAD_FAILED")
        : qsTrId("LIST_LOAD_FAILED_REFRESH")
    color: "#666666"
    font.pixelSize: Device.byDensity(26, 20, 13)
}
