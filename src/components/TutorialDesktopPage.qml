import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Skins
import Nimbi.Components

// A tutorial page of a list screen on the desktop, where the menu is a column
// along the left edge: a white copy of the screen's action-bar button over the
// real one with a picture and a text, a copy of the tab's menu entry (its
// white icon over its label) on the tab's row with a picture and a text, and
// the previous, next and quit buttons.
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
    property url actionPictureSource: "qrc:/Nimbi/Components/tutorial/arrow_up_right.svg"
    property url menuPictureSource: "qrc:/Nimbi/Components/tutorial/arrow_left.svg"
    property string actionText: ""
    property string menuText: ""

    property var plan: ({ placed: false })
    readonly property var selectedItem: menu && menu.selectedIndex >= 0 ? menu.selectedItem : null
    readonly property real menuWidth: menu ? menu.width : 0

    function layoutPass() {
        const tab = page.menuItemRect
        plan = TutorialLayout.desktopPass({
            page: pageKind, width: width, height: height,
            hasMenu: menu !== null, hasSelectedItem: selectedItem !== null && selectedItem !== undefined,
            hasMenuPicture: true,
            menuWidth: menuWidth, rowHeight: tab.height, index: menu ? menu.selectedIndex : 0,
            tab: tab.width > 0 ? tab : undefined,
            actionPicture: Qt.size(actionPicture.implicitWidth, actionPicture.implicitHeight),
            menuPicture: Qt.size(menuPicture.implicitWidth, menuPicture.implicitHeight),
            groupLabelHeight: groupLabel.implicitHeight
        })
        if (!plan.placed) return
        TutorialLayout.apply(actionLabel, plan.actionText)
        TutorialLayout.apply(menuGroup, plan.menuGroup)
        TutorialLayout.apply(menuPicture, plan.menuPicture)
        TutorialLayout.apply(menuLabel, plan.menuText)
    }
    function schedule() { Qt.callLater(page.layoutPass) }

    onWidthChanged: schedule()
    onHeightChanged: schedule()
    onMenuChanged: schedule()
    onMenuItemRectChanged: schedule()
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
    Image {
        id: actionPicture
        objectName: page.actionPictureName
        x: actionCopy.x - implicitWidth - 5
        y: actionCopy.y + actionCopy.height / 2
        source: page.actionPictureSource
    }
    TutorialLabel {
        id: actionLabel
        objectName: page.actionTextName
        x: page.width / 2 - 10; y: 100
        width: page.width / 2
        horizontalAlignment: page.pageKind === "SuiviExpe" ? Text.AlignHCenter : Text.AlignRight
        text: page.actionText
    }

    // The copy of the tab's menu entry.
    Item {
        id: menuGroup
        objectName: page.groupName
        x: 0; y: 0; width: 57.6; height: 40
        Loader {
            anchors.fill: parent
            source: "qrc:/Nimbi/Skins/" + page.menuIconName + ".qml"
        }
        TutorialLabel {
            id: groupLabel
            objectName: page.groupLabelName
            anchors.top: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            // As wide as the menu's column at most, as the entry's own label.
            width: Math.max(parent.width, Math.min(implicitWidth, page.menuWidth - 4))
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            plainSize: 12
            text: page.selectedItem && page.selectedItem.label !== undefined ? page.selectedItem.label : ""
            onImplicitHeightChanged: page.schedule()
        }
    }
    Image {
        id: menuPicture
        objectName: page.menuPictureName
        x: page.menuWidth + 5; y: page.height / 2
        source: page.menuPictureSource
        transform: Scale {
            xScale: page.plan.menuPicture ? page.plan.menuPicture.scaleX : 1
            yScale: page.plan.menuPicture ? page.plan.menuPicture.scaleY : 1
        }
    }
    TutorialLabel {
        id: menuLabel
        objectName: page.menuTextName
        x: page.menuWidth + 20; y: page.height / 2 + 100
        width: page.width / 2
        text: page.menuText
    }

    SkinButton {
        id: prevButton
        objectName: "prevButton"
        x: page.menuWidth + 10; y: page.height / 2 - height / 2; width: 60; height: 60
        skin: Component { ButtonTutoPrevSkin {} }
        onClicked: page.prevButton_clickHandler()
    }
    SkinButton {
        id: nextButton
        objectName: "nextButton"
        x: page.width - width - 10; y: page.height / 2 - height / 2; width: 60; height: 60
        skin: Component { ButtonTutoNextSkin {} }
        onClicked: page.nextButton_clickHandler()
    }
    SkinButton {
        id: quitButton
        objectName: "quitButton"
        x: page.width - width - 10; y: page.height - height - 10
        width: Math.max(implicitWidth, 140); height: 50
        skin: Component { ButtonTutoQuitSkin {} }
        label: qsTrId("TUTO_QUIT")
        onClicked: page.quitButton_clickHandler()
    }
}
