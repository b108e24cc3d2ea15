import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Views

// The app's action bar: flat, no border and no shadow, a vertical gradient from
// white to the chrome colour; the navigation group on the left, the action group
// on the right and between them either the screen's own title content (the
// title group) or the title, one line with a shadow one pixel below it, cut
// with an ellipsis when it does not fit (ActionBarLayout). Which of them show
// follows the host's state: "titleContent..." for the title group, "...Navigation"
// and "...Action..." for the two groups.
Skin {
    id: skin
    // The host as its class: this skin is the action bars' skin.
    readonly property ActionBar host: hostComponent as ActionBar

    // The style values of the bar.
    property color chromeColor: "#cfd8e0"
    property real backgroundAlpha: 1
    property string titleAlign: "center"
    property real paddingLeft: 0
    property real paddingRight: 0
    property real paddingTop: 0
    property real paddingBottom: 0
    property color textShadowColor: "#ffffff"
    property real textShadowAlpha: 0.8

    readonly property real layoutContentGroupHeight: ActionBarLayout.contentHeight(Device.densityClass)
    readonly property real layoutTitleGroupHorizontalPadding: ActionBarLayout.titlePadding(Device.densityClass)
    readonly property bool titleContentShown: state.indexOf("titleContent") >= 0
    readonly property bool navigationShown: state.indexOf("Navigation") >= 0
    readonly property bool actionShown: state.indexOf("Action") >= 0

    property alias navigationGroup: navigationRow
    property alias titleGroup: titleRow
    property alias actionGroup: actionRow
    property alias titleDisplay: titleBox

    // The title's measured size: the title group's, or the title text's with
    // the title layout's paddings.
    readonly property real titleMeasuredWidth: titleContentShown ? titleRow.implicitWidth
        : 2 * layoutTitleGroupHorizontalPadding + titleText.implicitWidth
    readonly property real titleMeasuredHeight: titleContentShown ? titleRow.implicitHeight
        : titleText.implicitHeight + 1
    implicitWidth: paddingLeft + (navigationShown ? navigationRow.implicitWidth : 0) + titleMeasuredWidth
                   + (actionShown ? actionRow.implicitWidth : 0) + paddingRight
    implicitHeight: paddingTop + Math.max(layoutContentGroupHeight, navigationRow.implicitHeight,
                                          actionRow.implicitHeight, titleMeasuredHeight) + paddingBottom

    readonly property var placed: ActionBarLayout.compute({
        width: skin.width, height: skin.height,
        paddingLeft: skin.paddingLeft, paddingRight: skin.paddingRight,
        paddingTop: skin.paddingTop, paddingBottom: skin.paddingBottom,
        navigationShown: skin.navigationShown,
        navigationWidth: navigationRow.implicitWidth,
        actionShown: skin.actionShown,
        actionWidth: actionRow.implicitWidth,
        titleContentShown: skin.titleContentShown,
        titlePaddingLeft: skin.layoutTitleGroupHorizontalPadding,
        titlePaddingRight: skin.layoutTitleGroupHorizontalPadding,
        titleAlign: skin.titleAlign,
        titleWidth: titleText.implicitWidth, titleHeight: titleText.implicitHeight + 1,
        realTextHeight: titleText.implicitHeight + 1
    })

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, skin.backgroundAlpha) }
            GradientStop {
                position: 1
                color: Qt.rgba(skin.chromeColor.r, skin.chromeColor.g, skin.chromeColor.b, skin.backgroundAlpha)
            }
        }
    }
    Item {
        id: navigationBox
        visible: skin.navigationShown
        x: skin.placed.navigation.x
        y: skin.placed.navigation.y
        width: skin.placed.navigation.width
        height: skin.placed.navigation.height
        Row {
            id: navigationRow
            objectName: "navigationGroup"
            leftPadding: skin.layoutTitleGroupHorizontalPadding
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0
        }
    }
    Item {
        id: titleGroupBox
        visible: skin.placed.titleGroupShown
        x: skin.placed.titleGroup.x
        y: skin.placed.titleGroup.y
        width: skin.placed.titleGroup.width
        height: skin.placed.titleGroup.height
        clip: true
        Row {
            id: titleRow
            objectName: "titleGroup"
            leftPadding: skin.layoutTitleGroupHorizontalPadding
            rightPadding: skin.layoutTitleGroupHorizontalPadding
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0
        }
    }
    Item {
        id: titleBox
        objectName: "titleDisplay"
        readonly property string text: skin.host ? skin.host.title : ""
        readonly property bool isTruncated: titleText.truncated
        // The height of the text's own lines, plus 1.
        readonly property real realTextHeight: titleText.implicitHeight + 1
        baselineOffset: titleText.baselineOffset
        visible: skin.placed.titleShown && skin.placed.title.width > 0
        x: skin.placed.title.x
        y: skin.placed.title.y
        width: skin.placed.title.width
        height: skin.placed.title.height
        Text {
            id: titleShadow
            objectName: "titleDisplayShadow"
            textFormat: Text.PlainText
            y: 1
            width: parent.width
            text: titleText.text
            elide: Text.ElideRight
            font: titleText.font
            color: skin.textShadowColor
            opacity: skin.textShadowAlpha
            horizontalAlignment: titleText.horizontalAlignment
        }
        Text {
            id: titleText
            objectName: "titleText"
            textFormat: Text.PlainText
            width: parent.width
            text: titleBox.text
            elide: Text.ElideRight
            maximumLineCount: 1
            // Centring places the box itself; the text is left in it.
            horizontalAlignment: skin.titleAlign === "right" ? Text.AlignRight : Text.AlignLeft
            color: NimbiColorUtils.buttonBarColor
            font.bold: true
            font.pixelSize: Device.byDensity(36, 27, 18)
        }
    }
    Item {
        id: actionBox
        visible: skin.actionShown
        x: skin.placed.action.x
        y: skin.placed.action.y
        width: skin.placed.action.width
        height: skin.placed.action.height
        Row {
            id: actionRow
            objectName: "actionGroup"
            anchors.right: parent.right
            rightPadding: skin.layoutTitleGroupHorizontalPadding
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0
        }
    }

    // The host's states, by what the bar holds.
    states: [
        State { name: "title" },
        State { name: "titleWithNavigation" },
        State { name: "titleWithAction" },
        State { name: "titleWithActionAndNavigation" },
        State { name: "titleContent" },
        State { name: "titleContentWithNavigation" },
        State { name: "titleContentWithAction" },
        State { name: "titleContentWithActionAndNavigation" }
    ]
}
