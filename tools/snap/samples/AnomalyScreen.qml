// The anomaly detail of a shipment:
//   snap --qml tools/snap/samples/AnomalyScreen.qml --size 480x800 -o anomaly.png
import QtQuick
import Nimbi.Theme
import Nimbi.Information

InfoAnomalie {
    id: screen
    property string brand: "PELLA"
    onBrandChanged: NimbiIconFactory.currentBrand = brand
    Component.onCompleted: NimbiIconFactory.currentBrand = brand

    property SampleInformation sample: SampleInformation {}
    viewData: sample.anomalies[0]
}
