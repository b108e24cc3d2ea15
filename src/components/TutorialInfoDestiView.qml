import QtQuick
import Nimbi.Components

// The tutorial page of the consignee-notices screen: its settings button and its tab.
TutorialMobilePage {
    objectName: "tutorialInfoDestiView"
    pageKind: "InfoDesti"
    actionCopyName: "gearIcon"
    actionPictureName: "imgGear"
    actionTextName: "gearLabel"
    menuCopyName: "infoDestiIcon"
    menuPictureName: "imgIcon"
    menuIconName: "Info_destiWhiteIcon"
    actionText: qsTrId("TUTO_INFO_DESTI_SETTINGS")
    titleText: qsTrId("TUTO_INFO_DESTI_TITLE")
    bodyText: qsTrId("TUTO_INFO_DESTI_BODY")
}
