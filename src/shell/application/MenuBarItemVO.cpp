/*
 * Setters of the menu item, each storing a changed value before it emits, so that a handler reads
 * the new one; an equal value returns early, which also ends a binding that writes back what it
 * read.
 */
#include "shell/application/MenuBarItemVO.h"

namespace nimbi::shell {

void MenuBarItemVO::setIcon(const QUrl& icon) {
    if (m_icon == icon) return;
    m_icon = icon;
    emit iconChanged();
}

void MenuBarItemVO::setSelectedIcon(const QUrl& icon) {
    if (m_selectedIcon == icon) return;
    m_selectedIcon = icon;
    emit selectedIconChanged();
}

void MenuBarItemVO::setLabel(const QString& label) {
    if (m_label == label) return;
    m_label = label;
    emit labelChanged();
}

void MenuBarItemVO::setHasCounter(bool on) {
    if (m_hasCounter == on) return;
    m_hasCounter = on;
    emit hasCounterChanged();
}

void MenuBarItemVO::setCount(const QString& count) {
    // QString's == takes null and empty as equal; the second test lets a change between them be
    // signalled.
    if (m_count == count && m_count.isNull() == count.isNull()) return;
    m_count = count;
    emit countChanged();
}

void MenuBarItemVO::setHasVisible(bool visible) {
    if (m_hasVisible == visible) return;
    m_hasVisible = visible;
    emit hasVisibleChanged();
}

void MenuBarItemVO::setPercentScale(double scale) {
    if (m_percentScale == scale) return;
    m_percentScale = scale;
    emit percentScaleChanged();
}

}  // namespace nimbi::shell
