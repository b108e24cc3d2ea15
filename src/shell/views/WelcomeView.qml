import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Components
import Nimbi.Shell
import Nimbi.Views

// The home screen after sign-in: the brand's and the portal's logos, the news
// line, one large tile for the current shipments and a row of three for the
// network information, the consignee notices and info pro, each with its
// counter of new items. A tap on a tile opens its area's tab; the disconnect
// button, BACK and a swipe to the right sign the user off.
NimbiView {
    id: screen
    objectName: "welcomeView"

    readonly property string viewID: "homeView"
    // The view ids of the areas that have a tile.
    readonly property var areas: ["suiviExpeView", "infoNetworkView", "infoDestiView", "infoProView"]

    // Handed in by the navigator that makes the screen.
    required property WelcomePM model

    property alias suiviExpeIcon: suiviTile
    property alias infoReseauIcon: reseauTile
    property alias infoDestiIcon: destiTile
    property alias infoProIcon: proTile
    property alias btnActionDisconnect: disconnect
    property alias busyGroup: busy
    property alias header: headerBand
    property alias welcomeGroup: group
    property alias homeGroup: tiles
    property alias otherIconsContainer: row

    readonly property real stageWidth: Window.width > 0 ? Window.width : width
    readonly property real stageHeight: Window.height > 0 ? Window.height : height
    readonly property bool landscapeMobile: Device.isMobile && stageWidth >= stageHeight
    // The sizes of the tiles for the present stage (WelcomeView.tileLayout).
    readonly property var tileLayout: layoutFor(landscapeMobile, stageWidth, stageHeight)

    title: qsTrId("HOME_TITLE")

    function getID() { return viewID }

    // { large, row: share of the width; rowHeight: pixels, or share of the
    // height when below 1 } for the large tile and the row of three.
    function layoutFor(landscape, w, h) {
        if (!landscape) return { large: 0.6, row: 1, rowHeight: 0.2 }
        if (h <= 300) return { large: 0.4, row: 0.8, rowHeight: 80 }
        if (h < 500) return { large: 0.4, row: 0.8, rowHeight: 140 }
        if (h < 900) return { large: 0.3, row: 0.7, rowHeight: 140 }
        if (h < 1200) return { large: 0.4, row: 0.8, rowHeight: 200 }
        return { large: 0.4, row: 0.8, rowHeight: 120 }
    }
    // The header's least height for a stage width, from the screen's height.
    function headerHeightFor(w, h) {
        if (w <= 300) return 0.2 * h
        if (w < 500) return 0.25 * h
        if (w < 900) return 0.17 * h
        return 0.1 * h
    }

    function tileFor(id) {
        switch (id) {
        case "suiviExpeView": return suiviTile
        case "infoNetworkView": return reseauTile
        case "infoDestiView": return destiTile
        case "infoProView": return proTile
        }
        return null
    }

    function logoff() {
        if (model) model.logoff()
    }

    // Mobile: BACK and a swipe to the right sign off.
    function backKeyPressed(event) { logoff() }
    function swipeToRight() { logoff() }

    // The model takes the tiles of this screen.
    Component.onCompleted: {
        const tilesById = {}
        for (const id of areas) tilesById[id] = tileFor(id)
        model.buttonHome = tilesById
    }
    // The tiles show the counters kept while the screen was away.
    onViewActivate: {
        if (!model) return
        for (const id of areas) model.updateCounterForView(id)
    }

    actionContent: [
        Item { width: 1; height: 1 },
        SkinButton {
            id: disconnect
            objectName: "btnActionDisconnect"
            width: Device.byDensity(120, 90, 60)
            height: Device.byDensity(64, 48, 32)
            skin: Component { DisconnectButtonSkin {} }
            onClicked: screen.logoff()
        }
    ]

    Flickable {
        id: group
        objectName: "welcomeGroup"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.height)
        boundsBehavior: Flickable.StopAtBounds
        Rectangle { anchors.fill: parent; color: NimbiColorUtils.popUpBoxBgColor }
        Column {
            id: column
            width: group.width
            Rectangle {
                id: headerBand
                objectName: "header"
                width: parent.width
                height: Math.max(screen.headerHeightFor(screen.stageWidth, group.height), 48)
                color: "#ffffff"
                Row {
                    id: logoContainer
                    objectName: "logoContainer"
                    anchors.centerIn: parent
                    height: parent.height * 0.7
                    spacing: parent.width * 0.06
                    Image {
                        objectName: "brandLogo"
                        // As high as the band allows, at most 42 % of its width.
                        readonly property real ratio: implicitHeight > 0 ? implicitWidth / implicitHeight : 1
                        width: Math.min(parent.height * ratio, headerBand.width * 0.42)
                        height: width / ratio
                        anchors.verticalCenter: parent.verticalCenter
                        fillMode: Image.PreserveAspectFit
                        cache: false
                        source: NimbiIconFactory.logo
                    }
                    Image {
                        objectName: "portalLogo"
                        // As high as the band allows, at most 42 % of its width.
                        readonly property real ratio: implicitHeight > 0 ? implicitWidth / implicitHeight : 1
                        width: Math.min(parent.height * ratio, headerBand.width * 0.42)
                        height: width / ratio
                        anchors.verticalCenter: parent.verticalCenter
                        fillMode: Image.PreserveAspectFit
                        cache: false
                        source: NimbiIconFactory.logoVelmar
                    }
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: NimbiColorUtils.buttonBarColor }
            }
            Text {
                id: news
                objectName: "labelNews"
                width: parent.width - 24
                x: 12
                topPadding: 10
                bottomPadding: 10
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
                // The news item's text is the server's HTML: shown with its
                // simple formatting only, through the app's filter, so that it
                // loads nothing and links nowhere.
                textFormat: Text.StyledText
                color: "#333333"
                font.pixelSize: Device.byDensity(28, 21, 14)
                text: screen.model ? HtmlSanitizer.sanitize(screen.model.labelNews) : ""
            }
            Column {
                id: tiles
                objectName: "homeGroup"
                width: parent.width
                spacing: 8
                HomeButton {
                    id: suiviTile
                    objectName: "SuiviExpeIcon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    isExpeButton: true
                    width: tiles.width * screen.tileLayout.large
                    height: Math.max(group.height - headerBand.height - news.height - row.height - 24, 80)
                    labelButton: qsTrId("HOME_MY_EXPEDITIONS")
                    iconButton: NimbiIconFactory.getMobileIcon("suiviIcon")
                    onClicked: screen.dispatchApplicationEvent(AppEvents.goToSuiviExpe)
                }
                Row {
                    id: row
                    objectName: "otherIconsContainer"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: tiles.width * screen.tileLayout.row
                    height: screen.tileLayout.rowHeight < 1 ? group.height * screen.tileLayout.rowHeight
                                                            : screen.tileLayout.rowHeight
                    readonly property int shown: proTile.visible ? 3 : 2
                    HomeButton {
                        id: reseauTile
                        objectName: "infoReseauIcon"
                        width: row.width / row.shown
                        height: row.height
                        labelButton: qsTrId("HOME_INFO_NETWORK")
                        iconButton: NimbiIconFactory.getMobileIcon("infoReseauIcon")
                        onClicked: screen.dispatchApplicationEvent(AppEvents.goToInfoReseau)
                    }
                    HomeButton {
                        id: destiTile
                        objectName: "infoDestiIcon"
                        width: row.width / row.shown
                        height: row.height
                        labelButton: qsTrId("HOME_INFO_DESTI")
                        iconButton: NimbiIconFactory.getMobileIcon("infoDestinataireIcon")
                        onClicked: screen.dispatchApplicationEvent(AppEvents.goToInfoDesti)
                    }
                    HomeButton {
                        id: proTile
                        objectName: "infoProIcon"
                        visible: screen.model ? screen.model.isDirectAno : false
                        width: row.width / row.shown
                        height: row.height
                        labelButton: qsTrId("HOME_INFO_PRO")
                        iconButton: NimbiIconFactory.getMobileIcon("infoProIcon")
                        onClicked: screen.dispatchApplicationEvent(AppEvents.goToInfoPro)
                    }
                }
            }
        }
        Component.onCompleted: screen.scrollerContent = group
    }

    BusyGroup {
        id: busy
        objectName: "busyGroup"
        anchors.fill: parent
        z: 5
        visible: screen.model ? screen.model.isRunningLogoff : false
        text: qsTrId("HOME_LOGOFF_WAIT")
    }
}
