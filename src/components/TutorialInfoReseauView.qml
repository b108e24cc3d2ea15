import QtQuick
import Nimbi.Components

// The tutorial page of the network-information screen: its settings button and
// its tab.
TutorialMobilePage {
    objectName: "tutorialInfoReseauView"
    pageKind: "InfoReseau"
    actionCopyName: "gearIcon"
    actionPictureName: "gearImg"
    actionTextName: "gearLabel"
    menuCopyName: "infoReseauIcon"
    menuPictureName: "iconImg"
    menuIconName: "Info_reseauWhiteIcon"
    actionText: qsTrId("TUTO_INFO_RESEAU_SETTINGS")
    titleText: qsTrId("TUTO_INFO_RESEAU_TITLE")
    bodyText: qsTrId("TUTO_INFO_RESEAU_BODY")
}
