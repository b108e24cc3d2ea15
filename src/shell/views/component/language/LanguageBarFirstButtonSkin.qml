import QtQuick
import Nimbi.Views

// The button of the first language of the bar (made by `firstButton`); the three
// kinds of language button look alike.
LanguageBarSegmentSkin {}
