import QtQuick
import Nimbi.Components

// The desktop tutorial page of the consignee-notices screen.
TutorialDesktopPage {
    objectName: "tutorialInfoDestiDesktopView"
    pageKind: "InfoDesti"
    actionCopyName: "gearIcon"
    actionPictureName: "gearImage"
    actionTextName: "gearLabel"
    groupName: "infoDestiIcon"
    groupLabelName: "infoDestiIconLabel"
    menuPictureName: "infoDestiImg"
    menuTextName: "infoDestiLabel"
    actionIconName: "gear_icon_white"
    menuIconName: "Info_destiWhiteIcon"
    actionText: qsTrId("TUTO_INFO_DESTI_SETTINGS")
    menuText: qsTrId("TUTO_INFO_DESTI_BODY")
}
