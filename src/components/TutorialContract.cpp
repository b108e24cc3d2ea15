/*
 * Copies the places of a screen's settings and search buttons into a tutorial page. Each setter
 * ends in refill(), which first renews the set of watched buttons and then writes the page; a
 * change in the view's action content takes the same path. When a watched button moves, the page
 * is filled again without renewing that set. The page, view, menu and root are held weakly, so any
 * of them may vanish between two fills.
 */
#include "components/TutorialContract.h"

#include "components/GeometryWatch.h"
#include "components/NimbiButtonBar.h"
#include "components/SearchButton.h"
#include "components/SettingsButton.h"
#include "components/TutorialViewBase.h"
#include "platform/ui/View.h"

#include <cmath>

namespace nimbi::components {

namespace {

// Without a root the scene's coordinates are used instead.
QPointF inRoot(QQuickItem* item, QQuickItem* root) {
    return root ? item->mapToItem(root, QPointF(0, 0)) : item->mapToScene(QPointF(0, 0));
}

}  // namespace

TutorialContract::TutorialContract(QObject* parent)
    : QObject(parent), watch_(new GeometryWatch(this)) {
    connect(watch_, &GeometryWatch::changed, this, [this] {
        // The buttons are the same ones, only moved, so rewatch() is not needed here.
        if (TutorialViewBase* p = page()) fill(p, menu(), actions(), root_);
    });
}

TutorialContract::~TutorialContract() {
    disconnect(viewContent_);
}

void TutorialContract::setPage(TutorialViewBase* page) {
    if (page_ == page) return;
    page_ = page;
    emit pageChanged();
    refill();
}

void TutorialContract::setView(QQuickItem* view) {
    if (view_ == view) return;
    disconnect(viewContent_);
    view_ = view;
    // A view of another type has no action content to follow; actions() is then empty and the
    // button fields become UNSET.
    if (auto* v = qobject_cast<ui::View*>(view))
        viewContent_ = connect(v, &ui::View::actionContentChanged, this, &TutorialContract::refill);
    emit viewChanged();
    refill();
}

TutorialViewBase* TutorialContract::page() const {
    // Cast on each call: an item being destroyed is no longer a TutorialViewBase once that part of
    // it is gone, and the cast then gives null.
    return qobject_cast<TutorialViewBase*>(page_.data());
}

NimbiButtonBar* TutorialContract::menu() const {
    return qobject_cast<NimbiButtonBar*>(menu_.data());
}

void TutorialContract::setMenu(NimbiButtonBar* menu) {
    if (menu_ == menu) return;
    menu_ = menu;
    emit menuChanged();
    refill();
}

void TutorialContract::setRoot(QQuickItem* root) {
    if (root_ == root) return;
    root_ = root;
    emit rootChanged();
    refill();
}

QList<QQuickItem*> TutorialContract::actions() const {
    auto* v = qobject_cast<ui::View*>(view_.data());
    return v ? v->actionItems() : QList<QQuickItem*>();
}

void TutorialContract::refill() {
    rewatch();
    if (TutorialViewBase* p = page()) fill(p, menu(), actions(), root_);
}

void TutorialContract::rewatch() {
    QList<QQuickItem*> buttons;
    // With no page there is nothing to fill, so the list stays empty and the watch is cleared.
    if (page())
        for (QQuickItem* item : actions())
            if (qobject_cast<SettingsButton*>(item) || qobject_cast<SearchButton*>(item))
                buttons.append(item);
    if (buttons.isEmpty())
        watch_->clear();
    else
        watch_->watch(buttons, root_);
}

void TutorialContract::fill(TutorialViewBase* page, NimbiButtonBar* menu,
                            const QList<QQuickItem*>& actions, QQuickItem* root) {
    if (!page) return;
    page->setMenu(menu);
    qreal settingHeight = TutorialViewBase::UNSET, settingX = TutorialViewBase::UNSET,
          settingY = TutorialViewBase::UNSET, offset = TutorialViewBase::UNSET;
    qreal searchHeight = TutorialViewBase::UNSET, searchX = TutorialViewBase::UNSET,
          searchY = TutorialViewBase::UNSET;
    for (QQuickItem* item : actions) {
        if (!qobject_cast<SettingsButton*>(item)) continue;
        settingHeight = item->height();
        settingX = item->x();
        settingY = inRoot(item, root).y();
        // The group's left edge: a button at x 40 in a group at 300 gives settingX 40 and offset
        // 300, which TutorialLayout adds up to 340. Without a parent, the button's root x less its
        // own x stands in.
        offset = item->parentItem() ? inRoot(item->parentItem(), root).x()
                                    : inRoot(item, root).x() - item->x();
        break;
    }
    for (QQuickItem* item : actions) {
        if (!qobject_cast<SearchButton*>(item)) continue;
        searchHeight = item->height();
        searchX = item->x();
        searchY = inRoot(item, root).y();
        // No break above, so the last search button wins. Its group gives the offset only when no
        // settings button has set it.
        if (std::isnan(offset) && item->parentItem()) offset = inRoot(item->parentItem(), root).x();
    }
    // Only what changed is written: every write lays the page out again.
    auto put = [page](qreal (TutorialViewBase::*get)() const, void (TutorialViewBase::*set)(qreal),
                      qreal v) {
        const qreal now = (page->*get)();
        // NaN never equals itself, so two unset values need their own test or they would be
        // written at every fill.
        if (now == v || (std::isnan(now) && std::isnan(v))) return;
        (page->*set)(v);
    };
    put(&TutorialViewBase::settingHeight, &TutorialViewBase::setSettingHeight, settingHeight);
    put(&TutorialViewBase::settingX, &TutorialViewBase::setSettingX, settingX);
    put(&TutorialViewBase::settingY, &TutorialViewBase::setSettingY, settingY);
    put(&TutorialViewBase::offsetActionGroup, &TutorialViewBase::setOffsetActionGroup, offset);
    put(&TutorialViewBase::searchHeight, &TutorialViewBase::setSearchHeight, searchHeight);
    put(&TutorialViewBase::searchX, &TutorialViewBase::setSearchX, searchX);
    put(&TutorialViewBase::searchY, &TutorialViewBase::setSearchY, searchY);
}

}  // namespace nimbi::components
