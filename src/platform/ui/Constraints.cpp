#include "platform/ui/Constraints.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

namespace nimbi::ui {

namespace {
bool isSet(qreal v) {
    return !std::isnan(v);
}
bool same(qreal a, qreal b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}
}  // namespace

QRectF Constraints::resolve(const Spec& s, const QSizeF& parent, const QRectF& declared) {
    qreal w = declared.width(), h = declared.height();
    if (isSet(s.percentWidth))
        w = parent.width() * s.percentWidth / 100.0;
    else if (isSet(s.left) && isSet(s.right))
        w = std::max<qreal>(parent.width() - s.left - s.right, 0);
    if (isSet(s.percentHeight))
        h = parent.height() * s.percentHeight / 100.0;
    else if (isSet(s.top) && isSet(s.bottom))
        h = std::max<qreal>(parent.height() - s.top - s.bottom, 0);

    qreal x = declared.x(), y = declared.y();
    if (isSet(s.left))
        x = s.left;
    else if (isSet(s.right))
        x = parent.width() - s.right - w;
    else if (isSet(s.horizontalCenter))
        x = (parent.width() - w) / 2 + s.horizontalCenter;
    if (isSet(s.top))
        y = s.top;
    else if (isSet(s.bottom))
        y = parent.height() - s.bottom - h;
    else if (isSet(s.verticalCenter))
        y = (parent.height() - h) / 2 + s.verticalCenter;
    return QRectF(x, y, w, h);
}

Constraints::Constraints(QObject* item) : QObject(item), item_(qobject_cast<QQuickItem*>(item)) {
    if (!item_) return;
    connect(item_, &QQuickItem::parentChanged, this, [this] {
        watchParent();
        apply();
    });
    // A size or place the layout declares is kept as the starting point.
    auto remember = [this] {
        if (applying_ || !item_) return;
        declared_ = QRectF(item_->position(), item_->size());
        apply();
    };
    connect(item_, &QQuickItem::widthChanged, this, remember);
    connect(item_, &QQuickItem::heightChanged, this, remember);
    connect(item_, &QQuickItem::xChanged, this, remember);
    connect(item_, &QQuickItem::yChanged, this, remember);
    declared_ = QRectF(item_->position(), item_->size());
    watchParent();
}

void Constraints::set(qreal& field, qreal value) {
    if (same(field, value)) return;
    field = value;
    emit changed();
    apply();
}

void Constraints::watchParent() {
    for (const auto& c : parentWatch_) disconnect(c);
    parentWatch_.clear();
    parent_ = item_ ? item_->parentItem() : nullptr;
    if (!parent_) return;
    parentWatch_ << connect(parent_, &QQuickItem::widthChanged, this, &Constraints::apply)
                 << connect(parent_, &QQuickItem::heightChanged, this, &Constraints::apply);
}

void Constraints::apply() {
    if (!item_ || !parent_ || applying_) return;
    const QRectF r = resolve(spec_, parent_->size(), declared_);
    applying_ = true;
    if (r.width() != item_->width()) item_->setWidth(r.width());
    if (r.height() != item_->height()) item_->setHeight(r.height());
    if (r.topLeft() != item_->position()) item_->setPosition(r.topLeft());
    applying_ = false;
}

}  // namespace nimbi::ui
