import QtQuick
import Nimbi.Components

// The desktop tutorial page of the current-shipments screen.
TutorialDesktopPage {
    objectName: "tutorialSuiviExpeDesktopView"
    pageKind: "SuiviExpe"
    actionCopyName: "searchIcon"
    actionPictureName: "searchImage"
    actionTextName: "searchLabel"
    groupName: "suiviExpeIcon"
    groupLabelName: "suiviExpeIconLabel"
    menuPictureName: "suiviExpeImg"
    menuTextName: "suiviExpeLabel"
    actionIconName: "search_icon_white"
    menuIconName: "SuiviWhiteIcon"
    actionText: qsTrId("TUTO_SUIVI_EXPE_SEARCH")
    menuText: qsTrId("TUTO_SUIVI_EXPE_BODY")
}
