import QtQuick
import QtQuick.Window
import Nimbi.Platform.Ui
import Nimbi.Skins
import Nimbi.Components

// A tutorial page of a list screen, on a phone held in portrait: a white copy
// of the screen's action-bar button over the real one with a picture and a
// text, a white copy of the tab's menu icon over the tab's menu button with a
// picture, a title and a text, and the previous, quit and next buttons in a
// row across the middle.
//
// The page is built by the frame, given the page contract (the menu, where the
// screen's settings and search buttons stand), and lays itself out again
// whenever any of these, the menu's buttons or its own size change
// (TutorialLayout). Each text gets a region of its own, on a dark backing, and
// takes the largest type of its style that fits it.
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
    // The picture next to the button copy (a drawing of Nimbi.Components'
    // tutorial folder); the one pointing at the tab follows the tab's side.
    property string actionArrow: "arrow_up_right"
    property string actionText: ""
    property string titleText: ""
    property string bodyText: ""

    // The latest pass (TutorialLayout.mobilePass).
    property var plan: ({ placed: false })
    readonly property var stageWindow: Window.window
    readonly property bool portrait: stageWindow ? stageWindow.height > stageWindow.width : height > width
    readonly property real stageDeviceWidth: stageWindow ? stageWindow.width * Screen.devicePixelRatio : 0
    // Pictures and type grow with the density; pictures stay small on a short page.
    readonly property real pictureScale: Math.min(Device.byDensity(1.34, 1, 0.67), height / 700)
    readonly property real typeScale: Device.byDensity(1.4, 1, 0.75)
    // The share of the type that lets every text fit its region.
    property real fitFactor: 1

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
            actionPicture: Qt.size(actionPicture.width, actionPicture.height),
            actionPictureDeclared: Qt.rect(actionPicture.declared.x, actionPicture.declared.y,
                                           actionPicture.width, actionPicture.height),
            menuPicture: Qt.size(menuPicture.width, menuPicture.height),
            navButtonWidth: prevButton.width, quitWidth: quitButton.implicitWidth,
            mobile: Device.isMobile, portrait: portrait, stageDeviceWidth: stageDeviceWidth
        })
        if (!plan.placed) return
        TutorialLayout.apply(actionCopy, plan.actionCopy, actionCopy.declared)
        TutorialLayout.apply(actionPicture, plan.actionPicture, actionPicture.declared)
        TutorialLayout.apply(prevButton, plan.prevButton)
        TutorialLayout.apply(nextButton, plan.nextButton)
        TutorialLayout.apply(quitButton, plan.quitButton)
        menuPicture.arrow = plan.menuArrow
        TutorialLayout.apply(menuPicture, plan.menuPicture)
        TutorialLayout.apply(menuCopy, plan.menuCopy)
        // The handwriting styles are given, never taken back.
        if (plan.handwriting) {
            iconLabelTitle.styleName = "indieFlowerLabel24"
            iconLabelBody.styleName = "indieFlowerLabel20"
            actionLabel.styleName = "indieFlowerLabel20"
        }
        fitTexts()
    }

    // The texts into their regions: the button's text at the top of its
    // region, the tab's title and text at the bottom of theirs, by the
    // picture pointing at the tab; the type shrinks in steps until both fit.
    function fitTexts() {
        const a = plan.actionText, t = plan.tabTexts
        actionLabel.x = a.left
        actionLabel.width = a.width
        iconLabelGroup.x = t.left
        iconLabelGroup.width = t.width
        let factor = 1
        for (let i = 0; i < 16; ++i) {
            fitFactor = factor
            if (actionLabel.implicitHeight <= a.height && iconLabelGroup.textHeight <= t.height) break
            factor *= 0.9
        }
        actionLabel.y = a.top
        iconLabelGroup.y = t.top + Math.max(0, t.height - iconLabelGroup.textHeight)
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
    onActionTextChanged: schedule()
    onTitleTextChanged: schedule()
    onBodyTextChanged: schedule()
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
    TutorialPicture {
        id: actionPicture
        objectName: page.actionPictureName
        arrow: page.actionArrow
        pictureScale: page.pictureScale
        readonly property var declared: ({ x: page.width - width - 50, y: 30 })
        x: declared.x; y: declared.y
    }
    TutorialBacking { texts: [actionLabel] }
    TutorialLabel {
        id: actionLabel
        objectName: page.actionTextName
        x: page.width / 2 - 10; y: 120
        width: page.width / 2
        horizontalAlignment: Text.AlignRight
        sizeFactor: page.typeScale * page.fitFactor
        text: page.actionText
    }

    // The copy of the tab's menu icon, the picture pointing at it and its texts.
    Loader {
        id: menuCopy
        objectName: page.menuCopyName
        x: 0; y: page.height - 60; width: 50; height: 50
        source: "qrc:/Nimbi/Skins/" + page.menuIconName + ".qml"
    }
    TutorialPicture {
        id: menuPicture
        objectName: page.menuPictureName
        arrow: "arrow_down_right"
        pictureScale: page.pictureScale
        x: 10; y: page.height * 0.75
    }
    TutorialBacking { texts: [iconLabelTitle, iconLabelBody] }
    Item {
        id: iconLabelGroup
        objectName: "iconLabelGroup"
        readonly property real spacing: 6 * page.typeScale * page.fitFactor
        readonly property real textHeight: iconLabelTitle.implicitHeight + spacing + iconLabelBody.implicitHeight
        x: 10; y: page.height * 0.55
        width: page.width / 2
        height: textHeight
        TutorialLabel {
            id: iconLabelTitle
            objectName: "iconLabelTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            plainSize: 18
            sizeFactor: page.typeScale * page.fitFactor
            font.bold: styleName.length === 0
            text: page.titleText
        }
        TutorialLabel {
            id: iconLabelBody
            objectName: "iconLabelBody"
            y: iconLabelTitle.implicitHeight + iconLabelGroup.spacing
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            plainSize: 14
            sizeFactor: page.typeScale * page.fitFactor
            text: page.bodyText
        }
    }

    SkinButton {
        id: prevButton
        objectName: "prevButton"
        x: 10; y: page.height / 2; width: 60 * page.pictureScale; height: 60
        skin: Component { ButtonTutoPrevSkin {} }
        onClicked: page.prevButton_clickHandler()
    }
    SkinButton {
        id: nextButton
        objectName: "nextButton"
        x: page.width - width - 10; y: page.height / 2; width: 60 * page.pictureScale; height: 60
        skin: Component { ButtonTutoNextSkin {} }
        onClicked: page.nextButton_clickHandler()
    }
    SkinButton {
        id: quitButton
        objectName: "quitButton"
        x: (page.width - width) / 2; y: page.height / 2
        width: Math.max(implicitWidth, 140); height: 60
        skin: Component { ButtonTutoQuitSkin {} }
        label: qsTrId("TUTO_QUIT")
        onClicked: page.quitButton_clickHandler()
    }
}
