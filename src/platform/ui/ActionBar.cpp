/*
 * Shows a view's navigation, action and title controls in the groups a skin provides. The bar
 * keeps the controls in three lists and the groups in three pointers, and either side may change
 * first: setContent() replaces the lists, attachPart() and detachPart() change the groups, and
 * each then calls place() to bring the visual parents in line. The skin state is worked out from
 * the lists, not from the groups.
 */
#include "platform/ui/ActionBar.h"

#include <algorithm>

namespace nimbi::ui {

ActionBar::ActionBar(QQuickItem* parent) : SkinHost(parent) {}

void ActionBar::setTitle(const QString& title) {
    if (title_ == title) return;
    title_ = title;
    emit titleChanged();
}

QList<SkinHost::PartDeclaration> ActionBar::skinParts() const {
    auto parts = SkinHost::skinParts();
    parts.append({"titleDisplay", false, PartKind::Item});
    parts.append({"titleGroup", false, PartKind::Item});
    parts.append({"navigationGroup", false, PartKind::Item});
    parts.append({"actionGroup", false, PartKind::Item});
    return parts;
}

// The base class handles the part first. A part other than the three groups, such as titleDisplay,
// returns early, as no control has to move for it.
void ActionBar::attachPart(const QByteArray& name, QObject* part) {
    SkinHost::attachPart(name, part);
    if (name == "actionGroup")
        actionGroup_ = qobject_cast<QQuickItem*>(part);
    else if (name == "navigationGroup")
        navigationGroup_ = qobject_cast<QQuickItem*>(part);
    else if (name == "titleGroup")
        titleGroup_ = qobject_cast<QQuickItem*>(part);
    else
        return;
    emit groupsChanged();
    place();
}

// Once the pointer is cleared, place() moves that group's controls under the bar itself, so they
// stay parented until another skin brings a group.
void ActionBar::detachPart(const QByteArray& name, QObject* part) {
    SkinHost::detachPart(name, part);
    if (name == "actionGroup")
        actionGroup_ = nullptr;
    else if (name == "navigationGroup")
        navigationGroup_ = nullptr;
    else if (name == "titleGroup")
        titleGroup_ = nullptr;
    else
        return;
    emit groupsChanged();
    place();
}

void ActionBar::setContent(const QList<QQuickItem*>& navigation, const QList<QQuickItem*>& actions,
                           const QList<QQuickItem*>& title) {
    // An item that is in any of the new lists is not unparented, even if it moves from one list to
    // another; place() then gives it its new parent directly.
    auto keeps = [&](QQuickItem* i) {
        return navigation.contains(i) || actions.contains(i) || title.contains(i);
    };
    for (const auto* list : {&navigation_, &actions_, &titleContent_})
        for (const auto& i : *list)
            if (i && !keeps(i)) i->setParentItem(nullptr);
    // The lists hold QPointers, so a control destroyed by its view leaves a null entry, which the
    // loops here skip.
    navigation_ = {navigation.begin(), navigation.end()};
    actions_ = {actions.begin(), actions.end()};
    titleContent_ = {title.begin(), title.end()};
    place();
    // Runs after the lists are replaced, since currentSkinState() reads them.
    updateSkinState();
}

// Counts living controls only. With one action, no navigation and no title content the result is
// "titleWithAction"; a list whose items have all been destroyed counts as empty.
QString ActionBar::currentSkinState() const {
    auto any = [](const QList<QPointer<QQuickItem>>& list) {
        return std::any_of(list.begin(), list.end(), [](const auto& i) { return !i.isNull(); });
    };
    QString state = any(titleContent_) ? QStringLiteral("titleContent") : QStringLiteral("title");
    const bool navigation = any(navigation_), action = any(actions_);
    if (navigation && action)
        state += QStringLiteral("WithActionAndNavigation");
    else if (navigation)
        state += QStringLiteral("WithNavigation");
    else if (action)
        state += QStringLiteral("WithAction");
    return state;
}

QList<QQuickItem*> ActionBar::actionItems() const {
    QList<QQuickItem*> out;
    for (const auto& i : actions_)
        if (i) out.append(i);
    return out;
}

// Can be run again at any time: it derives each parent from the current group pointers, with the
// bar standing in for a null group.
void ActionBar::place() {
    for (const auto& i : navigation_)
        if (i) i->setParentItem(navigationGroup_ ? navigationGroup_.data() : this);
    for (const auto& i : actions_)
        if (i) i->setParentItem(actionGroup_ ? actionGroup_.data() : this);
    for (const auto& i : titleContent_)
        if (i) i->setParentItem(titleGroup_ ? titleGroup_.data() : this);
}

}  // namespace nimbi::ui
