/*
 * Keeps the state of one screen and announces its changes: active, on stage, covered, and the
 * controls it lends to the action bar. The navigator drives setActive(); updateStage() combines
 * that flag with the presence of a window, and also runs when the window changes. The three
 * control lists share one set of list callbacks, told apart by a BarContent record that names the
 * list and its signal.
 */
#include "platform/ui/View.h"

#include "platform/ui/ViewNavigator.h"

#include <QQuickWindow>

namespace nimbi::ui {

View::View(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &QQuickItem::windowChanged, this, &View::updateStage);
}

View::~View() = default;

void View::setTitle(const QString& title) {
    if (title_ == title) return;
    title_ = title;
    emit titleChanged();
}

void View::setActionBarVisible(bool visible) {
    if (actionBarVisible_ == visible) return;
    actionBarVisible_ = visible;
    emit actionBarVisibleChanged();
}

void View::setViewData(const QVariant& data) {
    if (viewData_ == data) return;
    viewData_ = data;
    emit viewDataChanged();
}

void View::setNavigator(ViewNavigator* navigator) {
    if (navigator_ == navigator) return;
    navigator_ = navigator;
    emit navigatorChanged();
}

void View::setCovered(bool covered) {
    if (covered_ == covered) return;
    covered_ = covered;
    emit coveredChanged();
}

// The order is mirrored: the view enters the stage before it announces activation, and leaves it
// only after announcing deactivation and giving up focus. Handlers of viewActivate and
// viewDeactivate therefore both run with onStage true if the view is in a window.
void View::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    if (active) {
        updateStage();
        emit isActiveChanged();
        activated();
        emit viewActivate();
    } else {
        emit isActiveChanged();
        deactivated();
        emit viewDeactivate();
        releaseFocus();
        updateStage();
    }
}

// A view that leaves the screen gives up the keyboard focus held in it: a
// text field of a hidden view would keep the soft keyboard up, take what is
// typed and keep blinking its cursor, which redraws the window.
void View::releaseFocus() {
    QQuickWindow* w = window();
    if (!w) return;
    // Each step gives the focus back to the enclosing scope; the scopes that
    // then hold it inside this view give it up in turn.
    for (int depth = 0; depth < 64; ++depth) {
        QQuickItem* focused = w->activeFocusItem();
        if (!focused || !holds(focused)) return;
        focused->setFocus(false);
        // If the focus did not move, another round would meet the same item, so the loop ends
        // here.
        if (w->activeFocusItem() == focused) return;
    }
}

bool View::holds(const QQuickItem* item) const {
    if (item == this || isAncestorOf(item)) return true;
    // Bar controls standing in the action bar are not descendants of this view, so the three lists
    // are searched as well.
    for (const auto* bar : {&actionContent_, &navigationContent_, &titleContent_})
        for (const QPointer<QQuickItem>& control : *bar)
            if (control && (control == item || control->isAncestorOf(item))) return true;
    return false;
}

// An active view without a window is not on the stage yet; windowChanged brings it here again once
// it gets one. The early return keeps the enter and leave signals strictly alternating.
void View::updateStage() {
    const bool now = active_ && window() != nullptr;
    if (now == onStage_) return;
    onStage_ = now;
    emit onStageChanged();
    if (now) {
        stageEntered();
        emit addedToStage();
    } else {
        stageLeft();
        emit removedFromStage();
    }
}

QList<QQuickItem*> View::present(const QList<QPointer<QQuickItem>>& items) {
    QList<QQuickItem*> out;
    for (const auto& i : items)
        if (i) out.append(i);
    return out;
}

// A control that already has a QObject parent keeps that owner. While the view is inactive the
// control is taken out of the visual tree, so it does not show up on its own.
void View::adopt(QQuickItem* item) {
    // The view owns its bar controls; they stand in the bar only while it is active.
    if (!item->parent()) item->setParent(this);
    if (!active_) item->setParentItem(nullptr);
}

QQmlListProperty<QQuickItem> View::barContent(BarContent* which) {
    return QQmlListProperty<QQuickItem>(this, which, &View::appendContent, &View::countContent,
                                        &View::contentAt, &View::clearContent);
}

QQmlListProperty<QQuickItem> View::actionContent() {
    // Static because the list property keeps only a pointer to this record, which must outlive the
    // call. It holds member pointers and no view, so all views can share it.
    static BarContent which{&View::actionContent_, &View::actionContentChanged};
    return barContent(&which);
}

QQmlListProperty<QQuickItem> View::navigationContent() {
    static BarContent which{&View::navigationContent_, &View::navigationContentChanged};
    return barContent(&which);
}

QQmlListProperty<QQuickItem> View::titleContent() {
    static BarContent which{&View::titleContent_, &View::titleContentChanged};
    return barContent(&which);
}

void View::appendContent(QQmlListProperty<QQuickItem>* list, QQuickItem* item) {
    auto* self = static_cast<View*>(list->object);
    const auto* which = static_cast<const BarContent*>(list->data);
    if (!item) return;
    (self->*which->items).append(item);
    self->adopt(item);
    emit(self->*which->changed)();
}

// Entries of destroyed controls are counted too, which keeps the count in step with the indexes of
// contentAt(); such an entry reads as null there, as does an index out of range.
qsizetype View::countContent(QQmlListProperty<QQuickItem>* list) {
    const auto* which = static_cast<const BarContent*>(list->data);
    return (static_cast<View*>(list->object)->*which->items).size();
}

QQuickItem* View::contentAt(QQmlListProperty<QQuickItem>* list, qsizetype i) {
    const auto* which = static_cast<const BarContent*>(list->data);
    return (static_cast<View*>(list->object)->*which->items).value(i);
}

void View::clearContent(QQmlListProperty<QQuickItem>* list) {
    auto* self = static_cast<View*>(list->object);
    const auto* which = static_cast<const BarContent*>(list->data);
    // The controls are only taken out of the visual tree. They are not deleted and keep their
    // QObject parent.
    for (const auto& i : self->*which->items)
        if (i) i->setParentItem(nullptr);
    (self->*which->items).clear();
    emit(self->*which->changed)();
}

}  // namespace nimbi::ui
