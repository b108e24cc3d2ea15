/*
 * Turns a bar item into a button that is shown or hidden and carries icons fitted into its skin.
 * The item and the skin's containers may arrive in either order: setItemData and attachPart each
 * store their half, then call placeIcons, which draws what both halves allow. Item properties are
 * read by name at run time, so an item without hasVisible or percentScale gets a default. A change
 * of hasVisible can be followed by signal, while icons and scale are read again when an item or
 * container is set.
 */
#include "components/NimbiButtonBarButton.h"

#include "platform/ui/StyleRegistry.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>

#include <algorithm>

namespace nimbi::components {

NimbiButtonBarButton::NimbiButtonBarButton(QQuickItem* parent) : ui::SkinButton(parent) {}

QList<ui::SkinHost::PartDeclaration> NimbiButtonBarButton::skinParts() const {
    auto parts = ui::SkinButton::skinParts();
    parts.append({"iconContainer", false, PartKind::Item});
    parts.append({"selectedIconContainer", false, PartKind::Item});
    parts.append({"iconDisplay", false, PartKind::Item});
    parts.append({"labelDisplay", false, PartKind::Item});
    return parts;
}

void NimbiButtonBarButton::setItemData(const QVariant& data) {
    itemData_ = data;
    emit itemDataChanged();
    QObject* item = data.value<QObject*>();
    if (item != valueObject_) {
        // Otherwise the former item would go on triggering applyVisibility on this button.
        if (visibleWatch_) disconnect(visibleWatch_);
        valueObject_ = item;
        const QMetaObject* mo = item ? item->metaObject() : nullptr;
        const int visible = mo ? mo->indexOfProperty("hasVisible") : -1;
        // The signal is known only at run time, so the slot is looked up by its signature text:
        // renaming applyVisibility or making it a plain method breaks this. Without a notify
        // signal, visibility is read just when data is set.
        if (visible >= 0 && mo->property(visible).hasNotifySignal())
            visibleWatch_ =
                connect(item, mo->property(visible).notifySignal(), this,
                        metaObject()->method(metaObject()->indexOfSlot("applyVisibility()")));
        emit valueObjectChanged();
    }
    applyVisibility();
    placeIcons();
}

bool NimbiButtonBarButton::itemVisible() const {
    const QVariant v = valueObject_ ? valueObject_->property("hasVisible") : QVariant();
    // An invalid variant means no item or no such property, and counts as visible.
    return !v.isValid() || v.toBool();
}

qreal NimbiButtonBarButton::itemScale() const {
    const QVariant v = valueObject_ ? valueObject_->property("percentScale") : QVariant();
    return v.isValid() ? v.toReal() : 100;
}

void NimbiButtonBarButton::applyVisibility() {
    // Hidden buttons leave the layout: the bar's positioner skips invisible items.
    setVisible(itemVisible());
    polish();
}

void NimbiButtonBarButton::attachPart(const QByteArray& name, QObject* part) {
    ui::SkinButton::attachPart(name, part);
    if (name == "iconContainer") {
        // A part that is no QQuickItem casts to null, and placeIcons then skips it.
        iconContainer_ = qobject_cast<QQuickItem*>(part);
        placeIcons();
    } else if (name == "selectedIconContainer") {
        selectedIconContainer_ = qobject_cast<QQuickItem*>(part);
        placeIcons();
    }
}

void NimbiButtonBarButton::detachPart(const QByteArray& name, QObject* part) {
    ui::SkinButton::detachPart(name, part);
    if (name == "iconContainer") iconContainer_ = nullptr;
    if (name == "selectedIconContainer") selectedIconContainer_ = nullptr;
}

void NimbiButtonBarButton::placeIcons() {
    if (!valueObject_) return;
    // One drawing per container: the one made for an earlier item goes.
    if (iconContainer_) {
        if (icon_) icon_->deleteLater();
        // The signal follows even when makeIcon returns null, so listeners must accept an empty
        // iconItem.
        icon_ = makeIcon(valueObject_->property("icon").toUrl(), iconContainer_, itemScale());
        emit iconItemChanged();
    }
    const QUrl selected = valueObject_->property("selectedIcon").toUrl();
    if (selectedIconContainer_ && !selected.isEmpty()) {
        if (selectedIcon_) selectedIcon_->deleteLater();
        selectedIcon_ = makeIcon(selected, selectedIconContainer_, itemScale());
    }
}

QQuickItem* NimbiButtonBarButton::makeIcon(const QUrl& url, QQuickItem* container, qreal percent) {
    if (url.isEmpty()) return nullptr;
    QQmlEngine* engine = qmlEngine(this);
    if (!engine) return nullptr;
    QQmlComponent* component = ui::StyleRegistry::component(engine, url);
    // A component still loading is refused too; nothing here waits for it.
    if (!component || !component->isReady()) {
        qmlWarning(this) << "cannot draw the icon " << url.toString()
                         << (component ? ": " + component->errorString() : QString());
        return nullptr;
    }
    QQmlContext* context = qmlContext(this) ? qmlContext(this) : engine->rootContext();
    QObject* made = component->beginCreate(context);
    auto* icon = qobject_cast<QQuickItem*>(made);
    if (!icon) {
        // beginCreate must be paired with completeCreate even when the result is discarded.
        component->completeCreate();
        delete made;
        return nullptr;
    }
    // Parents are set before completeCreate, so completion handlers already see the container. The
    // QObject parent owns the drawing; the parent item displays it.
    icon->setParent(container);
    icon->setParentItem(container);
    component->completeCreate();
    // percent% of the container, centred, keeping the drawing's proportions (its
    // implicit size is its view box).
    const qreal vbw = icon->implicitWidth() > 0 ? icon->implicitWidth() : 1;
    const qreal vbh = icon->implicitHeight() > 0 ? icon->implicitHeight() : 1;
    // With a 40x20 container, a 10x10 drawing and 50 per cent, k is min(4, 2) * 0.5 = 1, giving a
    // 10x10 icon at (15, 5).
    auto fit = [icon, container, percent, vbw, vbh] {
        const qreal k =
            std::min(container->width() / vbw, container->height() / vbh) * percent / 100;
        icon->setSize(QSizeF(vbw * k, vbh * k));
        icon->setPosition(QPointF((container->width() - icon->width()) / 2,
                                  (container->height() - icon->height()) / 2));
    };
    // With the icon as context, the connection ends when the icon is destroyed.
    connect(container, &QQuickItem::widthChanged, icon, fit);
    connect(container, &QQuickItem::heightChanged, icon, fit);
    fit();
    return icon;
}

}  // namespace nimbi::components
