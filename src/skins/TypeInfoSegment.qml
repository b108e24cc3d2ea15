import QtQuick
import Nimbi.Platform.Ui

// A segment button of the notice type bar: its item, the bar skin that made it
// and the style values its skin reads.
SkinButton {
    property var itemData
    property Item barSkin
    property real cornerRadius: barSkin ? barSkin.segmentCornerRadius : 2
    property color tintColor: barSkin ? barSkin.segmentTintColor : "transparent"
}
