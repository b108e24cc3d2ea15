import QtQuick
import Nimbi.Components

// One of the tutorial's arrows (the drawings of this module's tutorial
// folder), drawn at `pictureScale` times its own size.
Image {
    property string arrow: "arrow_up_right"
    property real pictureScale: 1
    readonly property size naturalSize: TutorialLayout.pictureSize(arrow)
    source: "qrc:/Nimbi/Components/tutorial/" + arrow + ".svg"
    width: naturalSize.width * pictureScale
    height: naturalSize.height * pictureScale
    sourceSize: Qt.size(width, height)
}
