import QtQuick
import Nimbi.Views

// The button of a language between the first and the last (made by `middleButton`); the three
// kinds of language button look alike.
LanguageBarSegmentSkin {}
