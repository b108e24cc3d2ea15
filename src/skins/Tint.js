.pragma library

// Tinting a skin by its host's chrome colour: every channel of a drawn colour
// is moved by the chrome colour's distance from the neutral grey 0xCCCCCC, so
// a grey chrome leaves the drawing as it is and a coloured one dyes it while
// keeping its light and shade. Alpha is kept.
var NEUTRAL = 0xCC / 255

function clamp(v) { return Math.max(0, Math.min(1, v)) }

function apply(colour, chrome) {
    if (chrome === undefined || chrome === null) return colour
    return Qt.rgba(clamp(colour.r + chrome.r - NEUTRAL),
                   clamp(colour.g + chrome.g - NEUTRAL),
                   clamp(colour.b + chrome.b - NEUTRAL),
                   colour.a)
}

// The chrome colour a host asks for: its own chromeColor when it declares one,
// else the neutral grey (no tint).
function chromeOf(host) {
    if (host && host.chromeColor !== undefined) return host.chromeColor
    return Qt.rgba(NEUTRAL, NEUTRAL, NEUTRAL, 1)
}
