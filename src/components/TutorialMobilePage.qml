import QtQuick
import QtQuick.Window
import Nimbi.Platform.Ui
import Nimbi.Skins
import Nimbi.Components

// A tutorial page of a list screen, on a phone held in portrait: a white copy
// of the screen's action-bar button over the real one with a picture and a
// text, a white copy of the tab's menu icon over the tab's menu button with a
// picture, a title and a text, and the previous, next and quit buttons.
//
// The page is built by the frame, given the page contract (the menu, where the
// screen's settings and search buttons stand), and lays itself out again
// whenever any of these, the menu's buttons or its own size change
// (TutorialLayout).
TutorialViewBase {
    id: page
    nested: true

    // Which page of the family ("SuiviExpe", "InfoPro", "InfoDesti", "InfoReseau").
    property string pageKind: "SuiviExpe"
    // The names of the elements whose name changes from page to page.
    property string actionCopyName: "gearIcon"
    property string actionPictureName: "imgGear"
    property string actionTextName: "gearLabel"
    property string menuCopyName: "infoProIcon"
    property string menuPictureName: "imgIcon"
    // The white icons: of the button copied and of the tab.
    property string actionIconName: "gear_icon_white"
    property string menuIconName: "InfoDirectWhiteIcon"
    // The embedded pictures: next to the button copy and next to the menu copy.
    property url actionPictureSource: "qrc:/Nimbi/Components/tutorial/arrow_up_right.svg"
    property url menuPictureSource: "qrc:/Nimbi/Components/tutorial/arrow_down_right.svg"
    property string actionText: ""
    property string titleText: ""
    property string bodyText: ""

    // The latest pass (TutorialLayout.mobilePass).
    property var plan: ({ placed: false })
    readonly property var stageWindow: Window.window
    readonly property bool portrait: stageWindow ? stageWindow.height > stageWindow.width : height > width
    readonly property real stageDeviceWidth: stageWindow ? stageWindow.width * Screen.devicePixelRatio : 0

    function layoutPass() {
        const m = page.menu
        const tab = page.menuItemRect
        plan = TutorialLayout.mobilePass({
            page: pageKind, width: width, height: height,
            hasMenu: m !== null, menuHeight: m ? m.height : 0, index: m ? m.selectedIndex : 0,
            tab: tab.width > 0 ? tab : undefined,
            settingHeight: settingHeight, settingX: settingX, settingY: settingY,
            offsetActionGroup: offsetActionGroup,
            searchHeight: searchHeight, searchX: searchX, searchY: searchY,
            actionPicture: Qt.size(actionPicture.implicitWidth, actionPicture.implicitHeight),
            menuPicture: Qt.size(menuPicture.implicitWidth, menuPicture.implicitHeight),
            mobile: Device.isMobile, portrait: portrait, stageDeviceWidth: stageDeviceWidth
        })
        if (!plan.placed) return
        TutorialLayout.apply(actionCopy, plan.actionCopy, actionCopy.declared)
        TutorialLayout.apply(actionPicture, plan.actionPicture, actionPicture.declared)
        TutorialLayout.apply(actionLabel, plan.actionText)
        TutorialLayout.apply(prevButton, plan.prevButton)
        TutorialLayout.apply(nextButton, plan.nextButton)
        TutorialLayout.apply(menuPicture, plan.menuPicture)
        TutorialLayout.apply(iconLabelGroup, plan.tabTexts)
        TutorialLayout.apply(quitButton, plan.quitButton)
        TutorialLayout.apply(menuCopy, plan.menuCopy)
        // The handwriting styles are given, never taken back.
        if (plan.handwriting) {
            iconLabelTitle.styleName = "indieFlowerLabel24"
            iconLabelBody.styleName = "indieFlowerLabel20"
            actionLabel.styleName = "indieFlowerLabel20"
        }
    }
    function schedule() { Qt.callLater(page.layoutPass) }

    onWidthChanged: schedule()
    onHeightChanged: schedule()
    onMenuChanged: schedule()
    onMenuItemRectChanged: schedule()
    onSettingHeightChanged: schedule()
    onSettingXChanged: schedule()
    onSettingYChanged: schedule()
    onOffsetActionGroupChanged: schedule()
    onSearchHeightChanged: schedule()
    onSearchXChanged: schedule()
    onSearchYChanged: schedule()
    onPortraitChanged: schedule()
    Component.onCompleted: schedule()
    Connections {
        target: page.menu
        function onHeightChanged() { page.schedule() }
        function onSelectedIndexChanged() { page.schedule() }
    }

    // The copy of the action-bar button. Its declared place, kept while the
    // screen has no such button: the top right corner, where the buttons are.
    Item {
        id: actionCopy
        objectName: page.actionCopyName
        readonly property var declared: ({ x: page.width - 40, y: 10, width: 30, height: 30 })
        x: declared.x; y: declared.y; width: declared.width; height: declared.height
        Loader {
            anchors.fill: parent
            source: "qrc:/Nimbi/Skins/" + page.actionIconName + ".qml"
        }
    }
    Image {
        id: actionPicture
        objectName: page.actionPictureName
        readonly property var declared: ({ x: page.width - implicitWidth - 50, y: 30 })
        x: declared.x; y: declared.y
        source: page.actionPictureSource
    }
    TutorialLabel {
        id: actionLabel
        objectName: page.actionTextName
        x: page.width / 2 - 10; y: 120
        width: page.width / 2
        horizontalAlignment: Text.AlignRight
        text: page.actionText
    }

    // The copy of the tab's menu icon, the picture pointing at it and its texts.
    Loader {
        id: menuCopy
        objectName: page.menuCopyName
        x: 0; y: page.height - 60; width: 50; height: 50
        source: "qrc:/Nimbi/Skins/" + page.menuIconName + ".qml"
    }
    Image {
        id: menuPicture
        objectName: page.menuPictureName
        x: 10; y: page.height * 0.75
        source: page.menuPictureSource
        transform: Scale {
            xScale: page.plan.menuPicture ? page.plan.menuPicture.scaleX : 1
            yScale: page.plan.menuPicture ? page.plan.menuPicture.scaleY : 1
        }
    }
    Column {
        id: iconLabelGroup
        objectName: "iconLabelGroup"
        x: 10; y: page.height * 0.55
        width: page.width / 2
        spacing: 6
        TutorialLabel {
            id: iconLabelTitle
            objectName: "iconLabelTitle"
            width: parent.width
            plainSize: 18
            font.bold: styleName.length === 0
            text: page.titleText
        }
        TutorialLabel {
            id: iconLabelBody
            objectName: "iconLabelBody"
            width: parent.width
            plainSize: 14
            text: page.bodyText
        }
        onHeightChanged: page.schedule()
    }

    SkinButton {
        id: prevButton
        objectName: "prevButton"
        x: 10; y: page.height / 2; width: 60; height: 60
        skin: Component { ButtonTutoPrevSkin {} }
        onClicked: page.prevButton_clickHandler()
    }
    SkinButton {
        id: nextButton
        objectName: "nextButton"
        x: page.width - width - 10; y: page.height / 2; width: 60; height: 60
        skin: Component { ButtonTutoNextSkin {} }
        onClicked: page.nextButton_clickHandler()
    }
    SkinButton {
        id: quitButton
        objectName: "quitButton"
        x: page.width - width - 10; y: page.height - height - 10
        width: Math.max(implicitWidth, 140); height: 60
        skin: Component { ButtonTutoQuitSkin {} }
        label: qsTrId("TUTO_QUIT")
        onClicked: page.quitButton_clickHandler()
    }
}
