pragma ComponentBehavior: Bound
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Skins
import Nimbi.Theme
import Nimbi.Components
import Nimbi.Tracking

// The notices of one shipment: a type bar (all, consignee, shipper notices)
// above the list of a model's notices, a busy indicator while they load, a back
// button and a settings button for the panel that offers the same choice of
// type. Bar and panel both write the model's `currentTypeInfo` and both follow
// it. The back button and, on mobile, BACK raise `backEvent` on the application
// object.
//
// The family's members hold their model typed, as the navigator hands it in,
// and give from it the notice rows, the running flag and the flag of a list that
// a failed request left, with the back event, the panel and their header texts:
//   ExpeNotifView { id: screen
//                   required property SuiviExpeditionPM model
//                   typeModel: model; noticeRows: model.listSuiviNotifModel
//                   running: model.isRunningSearchExpeNotif; failed: model.listSuiviNotifFailed
//                   backEvent: AppEvents.backFromSearchExpe
//                   settingsMenu: Component { SuiviExpeNotifSettingMenu { model: screen.model } } }
NimbiView {
    id: screen

    // The model whose notice type the bar shows and writes (`currentTypeInfo`).
    property QtObject typeModel: null
    // Its notice rows (role `record`).
    property var noticeRows: null
    property bool running: false
    // True while the rows are what a failed request left.
    property bool failed: false
    property string backEvent
    // The header: one text per group.
    property var headerTexts: []
    // The row of one notice; the app gives the notice row of the information area.
    property Component itemRenderer: defaultRenderer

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

    Component.onCompleted: onTypeInfoChanged()

    // obsTypeInfo: the model's type onto the bar, when the model comes and at
    // every change.
    onTypeModelChanged: onTypeInfoChanged()
    Connections {
        target: screen.typeModel
        function onCurrentTypeInfoChanged() { screen.onTypeInfoChanged() }
    }
    function onTypeInfoChanged() {
        if (!typeModel) return
        const i = typeItems.findIndex(t => t.type === typeModel.currentTypeInfo)
        if (i >= 0) typeBar.selectedIndex = i
    }
    // The user's pick on the bar into the model.
    function _onItemClick() {
        if (!typeModel) return
        const item = typeBar.selectedItem
        if (!item) return
        for (const t of [infoAll, infoDestinataire, infoExpediteur]) {
            if (item.type === t.type) {
                typeModel.currentTypeInfo = t.type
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
        model: screen.noticeRows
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
        failed: screen.failed
        rows: list.count
    }

    Component {
        id: defaultRenderer
        NoticeRow {}
    }
}
