import QtQuick
import Nimbi.Components

// The tutorial page of the current-shipments screen: its search button and its tab.
TutorialMobilePage {
    objectName: "tutorialSuiviExpeView"
    pageKind: "SuiviExpe"
    actionCopyName: "searchIcon"
    actionPictureName: "searchImg"
    actionTextName: "searchLabel"
    menuCopyName: "infoDestiIcon"
    menuPictureName: "imgIcon"
    actionIconName: "search_icon_white"
    menuIconName: "SuiviWhiteIcon"
    actionArrow: "arrow_up"
    actionText: qsTrId("TUTO_SUIVI_EXPE_SEARCH")
    titleText: qsTrId("TUTO_SUIVI_EXPE_TITLE")
    bodyText: qsTrId("TUTO_SUIVI_EXPE_BODY")
}
