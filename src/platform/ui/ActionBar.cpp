#include "platform/ui/ActionBar.h"

namespace nimbi::ui {

ActionBar::ActionBar(QQuickItem* parent) : SkinHost(parent) {}

void ActionBar::setTitle(const QString& title) {
    if (title_ == title) return;
    title_ = title;
    emit titleChanged();
}

QList<SkinHost::PartSpec> ActionBar::skinParts() const {
    auto parts = SkinHost::skinParts();
    parts.append({"titleDisplay", false, PartKind::Item});
    parts.append({"navigationGroup", false, PartKind::Item});
    parts.append({"actionGroup", false, PartKind::Item});
    return parts;
}

void ActionBar::partAdded(const QByteArray& name, QObject* part) {
    SkinHost::partAdded(name, part);
    if (name == "actionGroup")
        actionGroup_ = qobject_cast<QQuickItem*>(part);
    else if (name == "navigationGroup")
        navigationGroup_ = qobject_cast<QQuickItem*>(part);
    else
        return;
    emit groupsChanged();
    place();
}

void ActionBar::partRemoved(const QByteArray& name, QObject* part) {
    SkinHost::partRemoved(name, part);
    if (name == "actionGroup")
        actionGroup_ = nullptr;
    else if (name == "navigationGroup")
        navigationGroup_ = nullptr;
    else
        return;
    emit groupsChanged();
    place();
}

void ActionBar::setContent(const QList<QQuickItem*>& navigation,
                           const QList<QQuickItem*>& actions) {
    for (const auto& i : navigation_)
        if (i && !navigation.contains(i) && !actions.contains(i)) i->setParentItem(nullptr);
    for (const auto& i : actions_)
        if (i && !navigation.contains(i) && !actions.contains(i)) i->setParentItem(nullptr);
    navigation_.clear();
    actions_.clear();
    for (QQuickItem* i : navigation) navigation_.append(i);
    for (QQuickItem* i : actions) actions_.append(i);
    place();
}

QList<QQuickItem*> ActionBar::actionItems() const {
    QList<QQuickItem*> out;
    for (const auto& i : actions_)
        if (i) out.append(i);
    return out;
}

void ActionBar::place() {
    for (const auto& i : navigation_)
        if (i) i->setParentItem(navigationGroup_ ? navigationGroup_.data() : this);
    for (const auto& i : actions_)
        if (i) i->setParentItem(actionGroup_ ? actionGroup_.data() : this);
}

}  // namespace nimbi::ui
