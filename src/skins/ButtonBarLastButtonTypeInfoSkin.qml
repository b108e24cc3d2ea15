import QtQuick
import Nimbi.Skins

// The last segment of the notice type bar (made by `lastButton`); the three
// segments look alike.
TypeInfoSegmentSkin {}
