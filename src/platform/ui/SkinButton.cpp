/*
 * Turns mouse, touch and hover events into the pressed and hovered flags, and from these and the
 * selected flag works out the skin state. The setters return early when nothing changes; otherwise
 * they store the value first and then signal, so listeners read the new one. Those for pressed,
 * hovered and selected also have the host choose its state again. Mouse and touch releases meet in
 * click().
 */
#include "platform/ui/SkinButton.h"

#include "platform/ui/Device.h"

#include <QMouseEvent>
#include <QTouchEvent>

namespace nimbi::ui {

SkinButton::SkinButton(QQuickItem* parent) : SkinHost(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(!Device::isMobile());
}

void SkinButton::setLabel(const QString& label) {
    if (label_ == label) return;
    label_ = label;
    emit labelChanged();
}

void SkinButton::setToggle(bool toggle) {
    if (toggle_ == toggle) return;
    toggle_ = toggle;
    emit toggleChanged();
}

void SkinButton::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    emit selectedChanged();
    updateSkinState();
}

// Disabled outranks down, and down outranks over: a selected button held under the mouse gives
// "downAndSelected", even while hovered_ is true.
QString SkinButton::currentSkinState() const {
    QString base;
    if (!isEnabled())
        base = QStringLiteral("disabled");
    else if (pressed_)
        base = QStringLiteral("down");
    else if (hovered_)
        base = QStringLiteral("over");
    else
        base = QStringLiteral("up");
    return selected_ ? base + QStringLiteral("AndSelected") : base;
}

void SkinButton::setPressed(bool pressed) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    emit pressedChanged();
    updateSkinState();
}

void SkinButton::setHovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    emit hoveredChanged();
    updateSkinState();
}

// The flip comes first, so onClick() and the listeners of clicked() already read the new selected
// value.
void SkinButton::click() {
    if (toggle_) setSelected(!selected_);
    onClick();
    emit clicked();
}

void SkinButton::mousePressEvent(QMouseEvent* event) {
    setPressed(true);
    event->accept();
}

// Sliding off the button lifts the pressed look, and sliding back on restores it while the grab
// lasts.
void SkinButton::mouseMoveEvent(QMouseEvent* event) {
    setPressed(contains(event->position()));
    event->accept();
}

void SkinButton::mouseReleaseEvent(QMouseEvent* event) {
    // Worked out before setPressed(false) clears the flag. A press lost to an ungrab has already
    // left pressed_ false, so it cannot click.
    const bool inside = pressed_ && contains(event->position());
    setPressed(false);
    event->accept();
    if (inside) click();
}

void SkinButton::mouseUngrabEvent() {
    setPressed(false);
}

void SkinButton::touchUngrabEvent() {
    setPressed(false);
}

void SkinButton::touchEvent(QTouchEvent* event) {
    if (event->type() == QEvent::TouchCancel) {  // the system took the touch
        setPressed(false);
        event->accept();
        return;
    }
    if (event->points().isEmpty()) return;
    const QEventPoint& p = event->points().first();
    switch (p.state()) {
        case QEventPoint::Pressed:
            setPressed(true);
            break;
        case QEventPoint::Updated:
            setPressed(contains(p.position()));
            break;
        case QEventPoint::Released: {
            const bool inside = pressed_ && contains(p.position());
            setPressed(false);
            if (inside) click();
            break;
        }
        default:
            break;
    }
    event->accept();
}

void SkinButton::hoverEnterEvent(QHoverEvent*) {
    setHovered(true);
}

void SkinButton::hoverLeaveEvent(QHoverEvent*) {
    setHovered(false);
}

}  // namespace nimbi::ui
