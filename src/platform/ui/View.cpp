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
        updateStage();
    }
}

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

QList<QQuickItem*> View::actionItems() const {
    QList<QQuickItem*> out;
    for (const auto& i : actionContent_)
        if (i) out.append(i);
    return out;
}

QList<QQuickItem*> View::navigationItems() const {
    QList<QQuickItem*> out;
    for (const auto& i : navigationContent_)
        if (i) out.append(i);
    return out;
}

void View::adopt(QQuickItem* item) {
    // The view owns its bar controls; they stand in the bar only while it is active.
    if (!item->parent()) item->setParent(this);
    if (!active_) item->setParentItem(nullptr);
}

QQmlListProperty<QQuickItem> View::actionContent() {
    return QQmlListProperty<QQuickItem>(this, nullptr, &View::appendAction, &View::countAction,
                                        &View::actionAt, &View::clearAction);
}

QQmlListProperty<QQuickItem> View::navigationContent() {
    return QQmlListProperty<QQuickItem>(this, nullptr, &View::appendNavigation,
                                        &View::countNavigation, &View::navigationAt,
                                        &View::clearNavigation);
}

void View::appendAction(QQmlListProperty<QQuickItem>* list, QQuickItem* item) {
    auto* self = static_cast<View*>(list->object);
    if (!item) return;
    self->actionContent_.append(item);
    self->adopt(item);
    emit self->actionContentChanged();
}

void View::appendNavigation(QQmlListProperty<QQuickItem>* list, QQuickItem* item) {
    auto* self = static_cast<View*>(list->object);
    if (!item) return;
    self->navigationContent_.append(item);
    self->adopt(item);
    emit self->navigationContentChanged();
}

qsizetype View::countAction(QQmlListProperty<QQuickItem>* list) {
    return static_cast<View*>(list->object)->actionContent_.size();
}

qsizetype View::countNavigation(QQmlListProperty<QQuickItem>* list) {
    return static_cast<View*>(list->object)->navigationContent_.size();
}

QQuickItem* View::actionAt(QQmlListProperty<QQuickItem>* list, qsizetype i) {
    return static_cast<View*>(list->object)->actionContent_.value(i);
}

QQuickItem* View::navigationAt(QQmlListProperty<QQuickItem>* list, qsizetype i) {
    return static_cast<View*>(list->object)->navigationContent_.value(i);
}

void View::clearAction(QQmlListProperty<QQuickItem>* list) {
    auto* self = static_cast<View*>(list->object);
    for (const auto& i : self->actionContent_)
        if (i) i->setParentItem(nullptr);
    self->actionContent_.clear();
    emit self->actionContentChanged();
}

void View::clearNavigation(QQmlListProperty<QQuickItem>* list) {
    auto* self = static_cast<View*>(list->object);
    for (const auto& i : self->navigationContent_)
        if (i) i->setParentItem(nullptr);
    self->navigationContent_.clear();
    emit self->navigationContentChanged();
}

}  // namespace nimbi::ui
