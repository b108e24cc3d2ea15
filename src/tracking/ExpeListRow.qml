import QtQuick
import Nimbi.Tracking

// The shipment row as a list view's delegate: its record from the list model,
// and its place in the list read from the model item while the row is near the
// view only. A bound index would renumber every later row at each removal of a
// refresh; a far row is drawn as one past the first until it comes near.
//
//   ListView { model: pm.listExpeEnCoursModel; delegate: ExpeListRow {} }
ExpeItemRenderer {
    required property QtObject record
    required property var model
    data: record
    itemIndex: near ? model.index : 1
}
