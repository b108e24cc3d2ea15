import QtQuick
import Nimbi.Skins

// A segment of the notice type bar between the first and the last (made by
// `middleButton`); the three segments look alike.
TypeInfoSegmentSkin {}
