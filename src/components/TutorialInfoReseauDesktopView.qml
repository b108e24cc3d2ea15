import QtQuick
import Nimbi.Components

// The desktop tutorial page of the network-information screen.
TutorialDesktopPage {
    objectName: "tutorialInfoReseauDesktopView"
    pageKind: "InfoReseau"
    actionCopyName: "gearIcon"
    actionPictureName: "gearImage"
    actionTextName: "gearLabel"
    groupName: "infoReseauIcon"
    groupLabelName: "infoReseauIconLabel"
    menuPictureName: "infoReseauImg"
    menuTextName: "infoReseauLabel"
    actionIconName: "gear_icon_white"
    menuIconName: "Info_reseauWhiteIcon"
    actionText: qsTrId("TUTO_INFO_RESEAU_SETTINGS")
    menuText: qsTrId("TUTO_INFO_RESEAU_BODY")
}
