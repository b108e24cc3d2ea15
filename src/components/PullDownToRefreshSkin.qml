import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Components

// The pull-to-refresh header: an arrow beside the state's text, shown while the
// list is pulled far enough. The arrow points down while pulling and up once
// letting go would refresh; the blue arrow goes with the themes that ask for it.
Skin {
    id: skin
    // The host as its class, which this skin is the default skin of.
    readonly property PullDownToRefresh host: hostComponent as PullDownToRefresh
    implicitHeight: Device.byDensity(100, 75, 50)

    Row {
        id: pullingDownGroup
        objectName: "pullingDownGroup"
        anchors.centerIn: parent
        spacing: Device.byDensity(24, 18, 12)
        visible: false

        Item {
            id: arrowContainer
            objectName: "arrowContainer"
            width: Device.byDensity(44, 33, 22)
            height: width * 1.5
            anchors.verticalCenter: parent.verticalCenter
            // The drawings point down: turned over here, the container's 180
            // degrees of the pull state point the arrow down, its 0 degrees of the
            // release state point it up.
            Loader {
                id: arrowImage
                rotation: 180
                objectName: "arrowImage"
                anchors.fill: parent
                active: !NimbiColorUtils.isPullDownArrowBlue
                source: "qrc:/Nimbi/Skins/PullDownArrow.qml"
            }
            Loader {
                id: blueArrowImage
                rotation: 180
                objectName: "blueArrowImage"
                anchors.fill: parent
                active: NimbiColorUtils.isPullDownArrowBlue
                source: "qrc:/Nimbi/Skins/BluePullDownArrow.qml"
            }
        }
        Text {
            id: loadText
            objectName: "loadText"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: skin.host ? skin.host.text : ""
            color: "#4d4d4d"
            font.pixelSize: Device.byDensity(28, 21, 14)
        }
    }

    states: [
        State { name: "hidden" },
        State {
            name: "pull"
            PropertyChanges { target: pullingDownGroup; visible: true }
            PropertyChanges { target: arrowContainer; rotation: 180 }
        },
        State {
            name: "release"
            PropertyChanges { target: pullingDownGroup; visible: true }
            PropertyChanges { target: arrowContainer; rotation: 0 }
        }
    ]
}
