// The notices of one current shipment with a stand-in model:
//   snap --qml tools/snap/samples/ShipmentNoticesScreen.qml --size 480x800 -o notices.png
import QtQuick
import Nimbi.Theme
import Nimbi.Tracking

SuiviExpeNotif {
    id: screen
    property string brand: "PELLA"
    onBrandChanged: NimbiIconFactory.currentBrand = brand
    Component.onCompleted: NimbiIconFactory.currentBrand = brand

    component Notice: QtObject {
        property var date
        property string recepisse: "41000137"
        property string typeNotification
        property string typeEnvoi
        property bool isSent: true
    }
    component Row: QtObject { property QtObject record }
    property list<QtObject> rows: [
        Row { record: Notice { date: new Date(2026, 11, 29, 7, 30); typeNotification: "DAN"; typeEnvoi: "E" } },
        Row { record: Notice { date: new Date(2026, 11, 28, 18, 2); typeNotification: "PID"; typeEnvoi: "S" } },
        Row { record: Notice { date: new Date(2026, 11, 27, 9, 45); typeNotification: "POD"; typeEnvoi: "E"; isSent: false } }
    ]
    model: QtObject {
        property string currentTypeInfo: "DEST"
        property var listSuiviNotifModel: screen.rows
        property bool isRunningSearchExpeNotif: false
    }
}
