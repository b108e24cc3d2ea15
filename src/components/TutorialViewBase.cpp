/*
 * Turns the quit button, the page handlers and horizontal swipes into the three tutorial events,
 * hosts one page at a time, and tracks where the menu's selected button and its icon stand. Menu
 * tracking runs as a chain: watchMenu follows the bar, watchMenuItem follows the button selected
 * in it, and updateMenuItemRect measures that button and notifies when a rectangle differs. Swipe
 * input belongs to a window, so its registration is renewed at each change of scene. The links to
 * the menu, the watch and the detector are all cut in the destructor.
 */
#include "components/TutorialViewBase.h"

#include "components/GeometryWatch.h"
#include "components/NimbiButtonBar.h"
#include "components/NimbiButtonBarButton.h"
#include "components/NimbiView.h"
#include "components/PullDownToRefresh.h"
#include "components/SettingsMenu.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/Device.h"
#include "platform/ui/SwipeDetector.h"

#include <QQuickWindow>
#include <cmath>

namespace nimbi::components {

TutorialViewBase::TutorialViewBase(QQuickItem* parent)
    : ui::SkinContainer(parent), menuItemWatch_(new GeometryWatch(this)) {
    connect(menuItemWatch_, &GeometryWatch::changed, this, &TutorialViewBase::updateMenuItemRect);
    // The overlay, while shown, keeps swipes and keys from the screen beneath.
    NimbiView::addInputCover(this);
}

// The base destructors still run after this body, when the members declared here are already gone.
// A late signal from the menu or the geometry watch would then reach them, so the links are cut
// first.
TutorialViewBase::~TutorialViewBase() {
    for (const auto& c : menuWatch_) disconnect(c);
    disconnect(iconWatch_);
    menuItemWatch_->clear();
    disconnect(menuItemWatch_, nullptr, this, nullptr);
    if (swipes_ && swipeTarget_) swipes_->removeTarget(swipeTarget_);
}

QList<ui::SkinHost::PartDeclaration> TutorialViewBase::skinParts() const {
    auto parts = ui::SkinContainer::skinParts();
    parts.append({"quitButton", true, PartKind::Item});
    return parts;
}

void TutorialViewBase::attachPart(const QByteArray& name, QObject* part) {
    ui::SkinContainer::attachPart(name, part);
    if (name == "quitButton" && part) {
        quitButton_ = part;
        // SLOT looks the handler up by its text at run time, so onQuitClicked must stay a declared
        // slot with this exact signature.
        ui::connectClicked(part, this, SLOT(onQuitClicked()));
    }
}

void TutorialViewBase::detachPart(const QByteArray& name, QObject* part) {
    ui::SkinContainer::detachPart(name, part);
    if (name == "quitButton" && part) {
        ui::disconnectClicked(part, this);
        quitButton_ = nullptr;
    }
}

QString TutorialViewBase::getCurrentSkinState() const {
    if (!ui::Device::isMobile()) return QStringLiteral("normal");
    // Portrait needs the height strictly greater than the width.
    const QQuickWindow* w = window();
    // The window's size decides when there is one; the item's own size serves only before it joins
    // a scene. A square window counts as landscape: 400 by 800 gives "normal", 800 by 800 gives
    // "landscape".
    const qreal width = w ? w->width() : this->width();
    const qreal height = w ? w->height() : this->height();
    return height > width ? QStringLiteral("normal") : QStringLiteral("landscape");
}

void TutorialViewBase::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    ui::SkinContainer::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) updateSkinState();
}

void TutorialViewBase::itemChange(ItemChange change, const ItemChangeData& value) {
    ui::SkinContainer::itemChange(change, value);
    // This also comes when the item leaves its window; both calls then find no usable window, and
    // the swipe target and the rectangles are cleared.
    if (change == ItemSceneChange) {
        watchSwipes();
        updateMenuItemRect();
    }
}

void TutorialViewBase::watchSwipes() {
    // The target is taken off the stored detector, because window() already names the new window,
    // or none, by now.
    if (swipes_ && swipeTarget_) swipes_->removeTarget(swipeTarget_);
    swipeTarget_ = 0;
    swipes_ = nullptr;
    if (!window()) return;
    swipes_ = ui::SwipeDetector::of(window());
    swipeTarget_ = swipes_->addTarget(this, [this](int x, int y) { onSwipe(x, y); });
}

void TutorialViewBase::onSwipe(int offsetX, int) {
    // A hidden overlay keeps its swipe target, so swipes still arrive here and must be dropped.
    if (!isVisible()) return;
    if (offsetX > 0)
        prevButton_clickHandler();
    else if (offsetX < 0)
        nextButton_clickHandler();
}

void TutorialViewBase::dispatchOwn(const QString& type) {
    events::Event event(type, false, false);
    events::EventDispatcher::dispatchEvent(this, event);
}

void TutorialViewBase::quitButton_clickHandler() {
    dispatchOwn(QUIT_TUTO);
}
void TutorialViewBase::prevButton_clickHandler() {
    dispatchOwn(PREV_TUTO);
}
void TutorialViewBase::nextButton_clickHandler() {
    dispatchOwn(NEXT_TUTO);
}

// The overlay takes ownership of the page: it becomes its QObject parent and deletes it when
// another page, or nullptr, replaces it.
void TutorialViewBase::setPage(QQuickItem* page) {
    if (page_ == page) return;
    QQuickItem* old = page_;
    page_ = page;
    if (old) {
        old->setParentItem(nullptr);
        // The call can come from a button handler of the old page itself, so the deletion waits
        // for the event loop.
        old->deleteLater();
    }
    if (page) {
        QQuickItem* group = contentGroup() ? contentGroup() : this;
        page->setParent(this);
        page->setParentItem(group);
        page->setPosition({0, 0});
        page->setSize(group->size());
        // The page is the context of both connections, so they end with it and no resize reaches a
        // deleted page.
        connect(group, &QQuickItem::widthChanged, page,
                [page, group] { page->setWidth(group->width()); });
        connect(group, &QQuickItem::heightChanged, page,
                [page, group] { page->setHeight(group->height()); });
    }
    const bool has = page != nullptr;
    // Only the change between some page and none is announced; replacing one page by another emits
    // nothing.
    if (has != hasPage_) {
        hasPage_ = has;
        emit hasPageChanged();
    }
}

NimbiButtonBar* TutorialViewBase::menu() const {
    // The cast yields null once the bar's own destructor has run, even while its item part still
    // exists.
    return qobject_cast<NimbiButtonBar*>(menu_.data());
}

void TutorialViewBase::setMenu(NimbiButtonBar* menu) {
    if (menu_ == menu) return;
    menu_ = menu;
    watchMenu();
    emit menuChanged();
}

void TutorialViewBase::setNested(bool nested) {
    if (nested_ == nested) return;
    nested_ = nested;
    emit nestedChanged();
}

void TutorialViewBase::watchMenu() {
    for (const auto& c : menuWatch_) disconnect(c);
    menuWatch_.clear();
    if (NimbiButtonBar* menu = this->menu()) {
        // Another selection or other buttons: another button to follow.
        menuWatch_ << connect(menu, &ui::ButtonBarHost::selectedIndexChanged, this,
                              &TutorialViewBase::watchMenuItem)
                   << connect(menu, &ui::ButtonBarHost::dataProviderChanged, this,
                              &TutorialViewBase::watchMenuItem);
    }
    watchMenuItem();
}

// Runs again for another selection, other buttons or another icon, and replaces the whole set of
// watched items each time.
void TutorialViewBase::watchMenuItem() {
    NimbiButtonBar* menu = this->menu();
    QQuickItem* button = menu ? menu->buttonAt(menu->selectedIndex()) : nullptr;
    auto* host = qobject_cast<NimbiButtonBarButton*>(button);
    disconnect(iconWatch_);
    // A button draws its icon again for each item it is given.
    if (host)
        iconWatch_ = connect(host, &NimbiButtonBarButton::iconItemChanged, this,
                             &TutorialViewBase::watchMenuItem, Qt::QueuedConnection);
    QList<QQuickItem*> watched;
    // The overlay is watched too: the rectangles are in its coordinates, so its own move changes
    // them as much as the button's does.
    if (button) watched << button << this;
    if (host && host->iconItem()) watched << host->iconItem();
    if (button)
        menuItemWatch_->watch(watched, nullptr);
    else
        menuItemWatch_->clear();
    // The watch reports later changes; the new button's present place has to be read here.
    updateMenuItemRect();
}

void TutorialViewBase::updateMenuItemRect() {
    NimbiButtonBar* menu = this->menu();
    QQuickItem* button = menu ? menu->buttonAt(menu->selectedIndex()) : nullptr;
    QRectF rect, icon;
    // Both rectangles stay null unless the button is visible, has a size and shares this item's
    // window, since mapping across windows would give meaningless coordinates.
    if (button && button->isVisible() && button->width() > 0 && button->height() > 0 &&
        button->window() && button->window() == window()) {
        rect = button->mapRectToItem(this, QRectF(0, 0, button->width(), button->height()));
        auto* host = qobject_cast<NimbiButtonBarButton*>(button);
        QQuickItem* drawing = host ? host->iconItem() : nullptr;
        // A button whose icon has no size yet still gives its own rectangle, with a null one for
        // the icon.
        if (drawing && drawing->width() > 0 && drawing->height() > 0)
            icon = drawing->mapRectToItem(this, QRectF(0, 0, drawing->width(), drawing->height()));
    }
    // One signal serves both properties, so either difference is enough to send it, and a repeated
    // measure with the same result does not make the pages lay out again.
    if (rect == menuItemRect_ && icon == menuIconRect_) return;
    menuItemRect_ = rect;
    menuIconRect_ = icon;
    emit menuItemRectChanged();
}

// Shared body of the seven setters. The field is written before the signal, so a handler reads the
// new value.
void TutorialViewBase::assign(qreal& field, qreal v, TutorialViewBase* self,
                              void (TutorialViewBase::*signal)()) {
    // Every assignment notifies, NaN included: the pages lay out again.
    field = v;
    (self->*signal)();
}

void TutorialViewBase::setSettingHeight(qreal v) {
    assign(settingHeight_, v, this, &TutorialViewBase::settingHeightChanged);
}
void TutorialViewBase::setSettingX(qreal v) {
    assign(settingX_, v, this, &TutorialViewBase::settingXChanged);
}
void TutorialViewBase::setSettingY(qreal v) {
    assign(settingY_, v, this, &TutorialViewBase::settingYChanged);
}
void TutorialViewBase::setOffsetActionGroup(qreal v) {
    assign(offsetActionGroup_, v, this, &TutorialViewBase::offsetActionGroupChanged);
}
void TutorialViewBase::setSearchHeight(qreal v) {
    assign(searchHeight_, v, this, &TutorialViewBase::searchHeightChanged);
}
void TutorialViewBase::setSearchX(qreal v) {
    assign(searchX_, v, this, &TutorialViewBase::searchXChanged);
}
void TutorialViewBase::setSearchY(qreal v) {
    assign(searchY_, v, this, &TutorialViewBase::searchYChanged);
}

}  // namespace nimbi::components
