import QtQuick
import Nimbi.Views

// The button of the last language of the bar (made by `lastButton`); the three
// kinds of language button look alike.
LanguageBarSegmentSkin {}
