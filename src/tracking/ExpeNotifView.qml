pragma ComponentBehavior: Bound
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Skins
import Nimbi.Theme
import Nimbi.Components
import Nimbi.Tracking

// The notices of one shipment, over the presentation model named by
// `modelName`: a type bar (all, consignee, shipper notices) above the list of
// the model's notices, a busy indicator while they load, a back button and a
// settings button for the panel that offers the same choice of type. Bar and
// panel both write the model's `currentTypeInfo` and both follow it. The back
// button and, on mobile, BACK raise `backEvent` on the application object.
//
// The family's members set the model, the notice list and running flag names,
// the back event, the panel and their header texts:
//   ExpeNotifView { modelName: "SuiviExpeditionPM"; listModelName: "listSuiviNotifModel"
//                   runningName: "isRunningSearchExpeNotif"; failedName: "listSuiviNotifFailed"
//                   backEvent: "backFromSearchExpe"
//                   settingsMenu: Component { SuiviExpeNotifSettingMenu {} } }
NimbiView {
    id: screen

    property string modelName
    property string listModelName
    property string runningName
    // The model's flag of a notice list that a failed request left.
    property string failedName
    property string backEvent
    // The header: one text per group.
    property var headerTexts: []
    // The row of one notice; the app gives the notice row of the information area.
    property Component itemRenderer: defaultRenderer

    property QtObject model: null
    readonly property bool running: model && runningName.length > 0 ? model[runningName] === true : false

    property alias buttonBar: typeBar
    property alias mainGroup: list
    property alias btnBack: backButton

    readonly property var typeItems: [
        { label: qsTrId("NOTIF_TYPE_ALL"), type: "ALL" },
        { label: qsTrId("NOTIF_TYPE_DEST"), type: "DEST" },
        { label: qsTrId("NOTIF_TYPE_EXPE"), type: "EXPE" }
    ]
    readonly property var infoAll: typeItems[0]
    readonly property var infoDestinataire: typeItems[1]
    readonly property var infoExpediteur: typeItems[2]

    hasBack: true
    title: qsTrId("NOTIF_TITLE")

    function inject() {
        if (model || !Injection.available || modelName.length === 0) return
        model = Injection.getObject(modelName)
    }
    Component.onCompleted: {
        inject()
        onTypeInfoChanged()
    }
    Connections {
        target: Injection
        function onAvailableChanged() { screen.inject() }
    }

    // obsTypeInfo: the model's type onto the bar, when the model comes and at
    // every change.
    onModelChanged: onTypeInfoChanged()
    Connections {
        target: screen.model
        function onCurrentTypeInfoChanged() { screen.onTypeInfoChanged() }
    }
    function onTypeInfoChanged() {
        if (!model) return
        const i = typeItems.findIndex(t => t.type === model.currentTypeInfo)
        if (i >= 0) typeBar.selectedIndex = i
    }
    // The user's pick on the bar into the model.
    function _onItemClick() {
        if (!model) return
        const item = typeBar.selectedItem
        if (!item) return
        for (const t of [infoAll, infoDestinataire, infoExpediteur]) {
            if (item.type === t.type) {
                model.currentTypeInfo = t.type
                return
            }
        }
    }

    function back() {
        dispatchApplicationEvent(backEvent)
    }
    // BACK leaves as the back button does.
    function backKeyPressed(event) { back() }

    navigationContent: [
        BackButton {
            id: backButton
            onClicked: screen.back()
        }
    ]
    actionContent: [
        ActivityIndicator {
            objectName: "busyIndicator"
            width: Device.byDensity(48, 36, 24)
            height: width
            running: screen.running
        },
        Item { width: Device.byDensity(16, 12, 8); height: 1 },
        SettingsButton { objectName: "settingsButton" }
    ]

    readonly property int barHeight: Device.byDensity(80, 60, 40)

    Rectangle { anchors.fill: parent; color: NimbiColorUtils.popUpBoxBgColor }

    Column {
        id: header
        objectName: "header"
        width: parent.width
        z: 2
        ButtonBarHost {
            id: typeBar
            objectName: "buttonBar"
            width: header.width
            height: screen.barHeight
            requireSelection: false
            dataProvider: screen.typeItems
            onChange: screen._onItemClick()
            skin: Component { ButtonBarTypeInfoSkin {} }
        }
        Repeater {
            model: screen.headerTexts
            Rectangle {
                required property string modelData
                objectName: "headerGroup"
                width: header.width
                height: headerText.implicitHeight + 8
                color: "#e6e6e6"
                Text {
                    id: headerText
                    x: 8; y: 4
                    width: parent.width - 16
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: parent.modelData
                    color: "#4d4d4d"
                    font.pixelSize: Device.byDensity(24, 18, 12)
                }
            }
        }
    }

    // The list below the bar: on mobile the scroller starts 15 below the bar;
    // on the desktop the scroll bar keeps its top 0.
    readonly property int listTop: header.height + (Device.isMobile ? 15 : 0)
    onListTopChanged: if (Device.isMobile) scrollerTop = Device.byDensity(95, 75, 55) + (header.height - barHeight)

    ListView {
        id: list
        objectName: "mainGroup"
        x: 0
        y: screen.listTop
        width: screen.width
        height: Math.max(screen.height - y, 0)
        clip: true
        // No pooled rows: a pooled row keeps the record it last showed, which a
        // refresh may have freed by the time the row is taken again.
        reuseItems: false
        model: screen.model && screen.listModelName.length > 0 ? screen.model[screen.listModelName] : null
        delegate: Loader {
            required property QtObject record
            required property int index
            width: ListView.view ? ListView.view.width : 0
            sourceComponent: screen.itemRenderer
            onLoaded: {
                item.data = Qt.binding(() => record)
                if (item.itemIndex !== undefined) item.itemIndex = Qt.binding(() => index)
            }
            height: item ? item.height : 0
        }
        Component.onCompleted: {
            screen.scrollerContent = list
            if (Device.isMobile) screen.scrollerTop = Device.byDensity(95, 75, 55) + (header.height - screen.barHeight)
        }
    }

    // In the middle of the list's room (on mobile the list moves into a
    // scroller, so the line is placed from the screen, not anchored to it).
    ListLoadFailedText {
        reopen: true
        x: (screen.width - width) / 2
        y: screen.listTop + Math.max(0, (screen.height - screen.listTop - height) / 2)
        width: screen.width * 0.8
        failed: screen.model && screen.failedName.length > 0 ? screen.model[screen.failedName] === true : false
        rows: list.count
    }

    Component {
        id: defaultRenderer
        NoticeRow {}
    }
}
