import QtQuick
import Nimbi.Components

// The tutorial page of the network-information screen: its settings button and
// its tab. Its menu picture is drawn mirrored.
TutorialMobilePage {
    objectName: "tutorialInfoReseauView"
    pageKind: "InfoReseau"
    actionCopyName: "gearIcon"
    actionPictureName: "gearImg"
    actionTextName: "gearLabel"
    menuCopyName: "infoReseauIcon"
    menuPictureName: "iconImg"
    menuIconName: "Info_reseauWhiteIcon"
    menuPictureSource: "qrc:/Nimbi/Components/tutorial/arrow_down_left.svg"
    actionText: qsTrId("TUTO_INFO_RESEAU_SETTINGS")
    titleText: qsTrId("TUTO_INFO_RESEAU_TITLE")
    bodyText: qsTrId("TUTO_INFO_RESEAU_BODY")
}
