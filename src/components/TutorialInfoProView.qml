import QtQuick
import Nimbi.Components

// The tutorial page of the info pro screen: its settings button and its tab.
TutorialMobilePage {
    objectName: "tutorialInfoProView"
    pageKind: "InfoPro"
    actionCopyName: "gearIcon"
    actionPictureName: "imgGear"
    actionTextName: "gearLabel"
    menuCopyName: "infoProIcon"
    menuPictureName: "imgIcon"
    menuIconName: "InfoDirectWhiteIcon"
    actionText: qsTrId("TUTO_INFO_PRO_SETTINGS")
    titleText: qsTrId("TUTO_INFO_PRO_TITLE")
    bodyText: qsTrId("TUTO_INFO_PRO_BODY")
}
