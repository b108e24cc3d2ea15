import QtQuick
import Nimbi.Skins

// The notice type bar's look: the skins' three-segment type bar.
ButtonBarTypeInfoSkin {}
