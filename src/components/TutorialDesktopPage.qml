import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Skins
import Nimbi.Components

// A tutorial page of a list screen on the desktop, where the menu is a column
// along the left edge: a white copy of the screen's action-bar button over the
// real one with a picture and a text, a copy of the tab's icon over the real
// one with a picture pointing at it, the tab's label and a text beside the
// column, and the previous, quit and next buttons along the bottom.
//
// The tab's label and text take the left half of the screen's side, the
// button's text the right half (TutorialLayout.desktopPass); each on a dark
// backing, in the largest type that fits. The label is never cut: it wraps.
TutorialViewBase {
    id: page
    nested: true

    property string pageKind: "SuiviExpe"
    property string actionCopyName: "gearIcon"
    property string actionPictureName: "gearImage"
    property string actionTextName: "gearLabel"
    property string groupName: "infoProIcon"
    property string groupLabelName: "infoProIconLabel"
    property string menuPictureName: "infoProImg"
    property string menuTextName: "infoProLabel"
    property string actionIconName: "gear_icon_white"
    property string menuIconName: "InfoDirectWhiteIcon"
    property string actionText: ""
    property string menuText: ""

    property var plan: ({ placed: false })
    readonly property var selectedItem: menu && menu.selectedIndex >= 0 ? menu.selectedItem : null
    readonly property real menuWidth: menu ? menu.width : 0
    // The shares of the type that let the texts fit their regions, and the
    // tab's label its line.
    property real fitFactor: 1
    property real labelFactor: 1

    function layoutPass() {
        const tab = page.menuItemRect
        const icon = page.menuIconRect
        plan = TutorialLayout.desktopPass({
            page: pageKind, width: width, height: height,
            hasMenu: menu !== null, hasSelectedItem: selectedItem !== null && selectedItem !== undefined,
            menuWidth: menuWidth, rowHeight: tab.height > 0 ? tab.height : menuWidth,
            index: menu ? menu.selectedIndex : 0,
            tab: tab.width > 0 ? tab : undefined,
            icon: icon.width > 0 ? icon : undefined,
            actionPicture: Qt.rect(actionPicture.x, actionPicture.y, actionPicture.width, actionPicture.height),
            barHeight: page.buttonKnown ? 2 * page.buttonY + page.buttonSide : 0,
            labelHeight: groupLabel.lineHeightNow,
            navButtonWidth: prevButton.width, quitWidth: quitButton.implicitWidth
        })
        if (!plan.placed) return
        TutorialLayout.apply(menuGroup, plan.menuGroup)
        TutorialLayout.apply(menuPicture, plan.menuPicture)
        TutorialLayout.apply(prevButton, plan.prevButton)
        TutorialLayout.apply(nextButton, plan.nextButton)
        TutorialLayout.apply(quitButton, plan.quitButton)
        fitTexts()
    }

    // The label on its line by the tab and the two texts in their regions;
    // the type shrinks in steps until all fit.
    function fitTexts() {
        const l = plan.groupLabel, t = plan.menuText, a = plan.actionText
        groupLabel.width = l.width
        menuLabel.x = t.left
        menuLabel.width = t.width
        actionLabel.x = a.left
        actionLabel.width = a.width
        let factor = 1
        for (let i = 0; i < 16; ++i) {
            fitFactor = factor
            if (menuLabel.implicitHeight <= t.height && actionLabel.implicitHeight <= a.height) break
            factor *= 0.9
        }
        // The label keeps to one line: a long one takes a smaller type.
        factor = 1
        for (let i = 0; i < 16; ++i) {
            labelFactor = factor
            if (groupLabel.lineCount <= 1) break
            factor *= 0.9
        }
        groupLabel.x = l.left - menuGroup.x
        groupLabel.y = l.top - menuGroup.y
        // Next to the label, or ending just over it when it stands above.
        menuLabel.y = t.top >= l.top ? t.top : t.top + Math.max(0, t.height - menuLabel.implicitHeight)
        actionLabel.y = a.top
    }
    function schedule() { Qt.callLater(page.layoutPass) }

    onWidthChanged: schedule()
    onHeightChanged: schedule()
    onMenuChanged: schedule()
    onMenuItemRectChanged: schedule()
    onActionTextChanged: schedule()
    onMenuTextChanged: schedule()
    onSelectedItemChanged: schedule()
    Component.onCompleted: schedule()
    Connections {
        target: page.menu
        function onWidthChanged() { page.schedule() }
        function onSelectedIndexChanged() { page.schedule() }
    }

    // The action copy stays where the page declares it: over the screen's
    // button when the frame says where that is, else at the top right corner.
    readonly property real buttonX: page.pageKind === "SuiviExpe" ? searchX : settingX
    readonly property real buttonY: page.pageKind === "SuiviExpe" ? searchY : settingY
    readonly property real buttonSide: page.pageKind === "SuiviExpe" ? searchHeight : settingHeight
    readonly property bool buttonKnown: !isNaN(buttonX + offsetActionGroup + buttonY + buttonSide)
    onButtonKnownChanged: schedule()
    onButtonXChanged: schedule()
    Item {
        id: actionCopy
        objectName: page.actionCopyName
        x: page.buttonKnown ? page.buttonX + page.offsetActionGroup : page.width - 40
        y: page.buttonKnown ? page.buttonY : 10
        width: page.buttonKnown ? page.buttonSide : 30
        height: width
        Loader {
            anchors.fill: parent
            source: "qrc:/Nimbi/Skins/" + page.actionIconName + ".qml"
        }
    }
    // Pointing up at the copy from its left, its tip by the copy's lower left corner.
    TutorialPicture {
        id: actionPicture
        objectName: page.actionPictureName
        arrow: "arrow_up_right"
        pictureScale: 0.8
        x: actionCopy.x - width * 0.91 - 2
        y: actionCopy.y + actionCopy.height - height * 0.125 + 2
    }
    TutorialBacking { texts: [actionLabel] }
    TutorialLabel {
        id: actionLabel
        objectName: page.actionTextName
        x: page.width / 2 - 10; y: 100
        width: page.width / 2
        horizontalAlignment: Text.AlignRight
        sizeFactor: page.fitFactor
        text: page.actionText
    }

    // The copy of the tab's icon, over the real one; its label beside the
    // column, with the text under (or over) it on one backing.
    TutorialBacking { texts: [groupLabel, menuLabel] }
    Item {
        id: menuGroup
        objectName: page.groupName
        x: 0; y: 0; width: 28.8; height: 28.8
        Loader {
            anchors.fill: parent
            source: "qrc:/Nimbi/Skins/" + page.menuIconName + ".qml"
        }
        TutorialLabel {
            id: groupLabel
            objectName: page.groupLabelName
            // One line of the label's type, for the layout.
            readonly property real lineHeightNow: fontMetrics.height
            FontMetrics { id: fontMetrics; font: groupLabel.font }
            x: page.menuWidth - menuGroup.x + 40
            y: (menuGroup.height - implicitHeight) / 2
            width: Math.max(0, page.width / 2 - page.menuWidth)
            elide: Text.ElideNone
            plainSize: 15
            font.bold: true
            sizeFactor: page.labelFactor
            text: page.selectedItem && page.selectedItem.label !== undefined ? page.selectedItem.label : ""
        }
    }
    TutorialPicture {
        id: menuPicture
        objectName: page.menuPictureName
        arrow: "arrow_left"
        x: page.menuWidth + 5; y: page.height / 2
    }
    TutorialLabel {
        id: menuLabel
        objectName: page.menuTextName
        x: page.menuWidth + 20; y: page.height / 2 + 100
        width: page.width / 2
        sizeFactor: page.fitFactor
        text: page.menuText
    }

    SkinButton {
        id: prevButton
        objectName: "prevButton"
        x: page.menuWidth + 10; y: page.height - height - 10; width: 60; height: 60
        skin: Component { ButtonTutoPrevSkin {} }
        onClicked: page.prevButton_clickHandler()
    }
    SkinButton {
        id: nextButton
        objectName: "nextButton"
        x: page.width - width - 10; y: page.height - height - 10; width: 60; height: 60
        skin: Component { ButtonTutoNextSkin {} }
        onClicked: page.nextButton_clickHandler()
    }
    SkinButton {
        id: quitButton
        objectName: "quitButton"
        x: page.menuWidth + (page.width - page.menuWidth - width) / 2; y: page.height - height - 10
        width: Math.max(implicitWidth, 140); height: 50
        skin: Component { ButtonTutoQuitSkin {} }
        label: qsTrId("TUTO_QUIT")
        onClicked: page.quitButton_clickHandler()
    }
}
