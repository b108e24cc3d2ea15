import QtQuick
import Nimbi.Skins

// The first segment of the notice type bar (made by `firstButton`); the three
// segments look alike.
TypeInfoSegmentSkin {}
