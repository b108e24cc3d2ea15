import QtQuick
import Nimbi.Components

// The desktop tutorial page of the info pro screen.
TutorialDesktopPage {
    objectName: "tutorialInfoProDesktopView"
    pageKind: "InfoPro"
    actionCopyName: "gearIcon"
    actionPictureName: "gearImage"
    actionTextName: "gearLabel"
    groupName: "infoProIcon"
    groupLabelName: "infoProIconLabel"
    menuPictureName: "infoProImg"
    menuTextName: "infoProLabel"
    actionIconName: "gear_icon_white"
    menuIconName: "InfoDirectWhiteIcon"
    actionText: qsTrId("TUTO_INFO_PRO_SETTINGS")
    menuText: qsTrId("TUTO_INFO_PRO_BODY")
}
