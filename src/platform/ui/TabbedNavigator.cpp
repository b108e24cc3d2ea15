/*
 * Switches between view navigators so that at most the selected one is active. Navigators arrive
 * as declared children, as later child items or through addNavigator(), and all pass through
 * adopt(), which lists them, sizes them and forwards their active view changes. apply() then
 * spreads selectedIndex_ over the list, but for adopted navigators only once the component is
 * complete.
 */
#include "platform/ui/TabbedNavigator.h"

#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"

namespace nimbi::ui {

TabbedNavigator::TabbedNavigator(QQuickItem* parent) : QQuickItem(parent) {}

// Any index is accepted. With three tabs, -1 or 3 selects none: apply() deactivates all three, and
// selectedNavigator() and activeView() return null.
void TabbedNavigator::setSelectedIndex(int index) {
    if (selectedIndex_ == index) return;
    selectedIndex_ = index;
    apply();
    emit selectedIndexChanged();
    emit activeViewChanged();
}

ViewNavigator* TabbedNavigator::selectedNavigator() const {
    return navigatorAt(selectedIndex_);
}

ViewNavigator* TabbedNavigator::navigatorAt(int index) const {
    return index >= 0 && index < navigators_.size() ? navigators_[index].data() : nullptr;
}

View* TabbedNavigator::activeView() const {
    ViewNavigator* n = selectedNavigator();
    return n ? n->activeView() : nullptr;
}

void TabbedNavigator::addNavigator(ViewNavigator* navigator) {
    if (!navigator || navigators_.contains(navigator)) return;
    if (!navigator->parent()) navigator->setParent(this);
    // After completion this already adopts the navigator through itemChange(), and the call below
    // then finds it listed and returns. Before completion, itemChange() does nothing and the call
    // below does the work.
    navigator->setParentItem(this);
    adopt(navigator);
}

void TabbedNavigator::adopt(ViewNavigator* navigator) {
    if (navigators_.contains(navigator)) return;
    navigators_.append(navigator);
    navigator->setSize(size());
    connect(navigator, &ViewNavigator::activeViewChanged, this, [this, navigator] {
        if (navigator == selectedNavigator()) emit activeViewChanged();
    });
    // QPointers to an object are already null when destroyed is emitted, so removing the null
    // entries removes this navigator.
    connect(navigator, &QObject::destroyed, this, [this] {
        navigators_.removeAll(nullptr);
        emit lengthChanged();
    });
    emit lengthChanged();
    if (complete_) apply();
    // A navigator that already holds its first screen when it joins as the
    // selected tab: that screen is the active one from now on.
    if (navigator == selectedNavigator() && navigator->activeView()) emit activeViewChanged();
}

void TabbedNavigator::componentComplete() {
    QQuickItem::componentComplete();
    complete_ = true;
    for (QQuickItem* child : childItems())
        if (auto* n = qobject_cast<ViewNavigator*>(child)) adopt(n);
    apply();
}

void TabbedNavigator::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // Children added earlier are left to componentComplete(), which collects them in child order.
    if (change == ItemChildAddedChange && complete_)
        if (auto* n = qobject_cast<ViewNavigator*>(value.item)) adopt(n);
}

void TabbedNavigator::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Hidden tabs are resized too, so they already fit when selected.
    for (const auto& n : navigators_)
        if (n) n->setSize(newGeometry.size());
}

void TabbedNavigator::apply() {
    // The tab that leaves goes first, so only one view is ever on the stage.
    for (int i = 0; i < navigators_.size(); ++i)
        if (navigators_[i] && i != selectedIndex_) navigators_[i]->setActive(false);
    if (ViewNavigator* n = selectedNavigator()) n->setActive(true);
}

}  // namespace nimbi::ui
