.pragma library

// The skin state of a Qt Quick control, in the vocabulary of the skinnable
// buttons: "up", "over", "down" or "disabled", with "AndSelected" while the
// control is checked (check boxes, radio buttons).
function button(control) {
    var s = !control.enabled ? "disabled"
          : control.pressed ? "down"
          : control.hovered ? "over"
          : "up"
    return control.checked ? s + "AndSelected" : s
}
