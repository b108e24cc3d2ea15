/*
 * A settings panel that starts hidden and asks to be closed through an event instead of hiding
 * itself. Attaching the skin's close group connects its click to onCloseClicked(), which
 * dispatches "settings" up the tree; detaching undoes the connection. Other parts are left to the
 * base class.
 */
#include "components/SettingsMenu.h"

#include "platform/events/EventDispatcher.h"

#include <QQmlInfo>
#include <QQuickWindow>

namespace nimbi::components {

SettingsMenu::SettingsMenu(QQuickItem* parent) : ui::SkinContainer(parent) {
    setVisible(false);
}

QList<ui::SkinHost::PartDeclaration> SettingsMenu::skinParts() const {
    auto parts = ui::SkinContainer::skinParts();
    parts.append({"closeGroup", false, PartKind::Item});
    return parts;
}

void SettingsMenu::attachPart(const QByteArray& name, QObject* part) {
    ui::SkinContainer::attachPart(name, part);
    if (name != "closeGroup") return;
    closeGroup_ = qobject_cast<QQuickItem*>(part);
    // A part without a click signal is still kept as closeGroup; the warning is the only sign that
    // it cannot raise the event.
    if (!ui::connectClicked(part, this, SLOT(onCloseClicked())))
        qmlWarning(this) << "the close group of the skin has no click signal";
    emit closeGroupChanged();
}

void SettingsMenu::detachPart(const QByteArray& name, QObject* part) {
    ui::SkinContainer::detachPart(name, part);
    if (name != "closeGroup") return;
    ui::disconnectClicked(part, this);
    closeGroup_ = nullptr;
    emit closeGroupChanged();
}

void SettingsMenu::onCloseClicked() {
    events::EventDispatcher::dispatchEvent(this, QStringLiteral("settings"), {}, true);
}

}  // namespace nimbi::components
