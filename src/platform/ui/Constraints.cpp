/*
 * Computes an item's geometry from its constraints, its parent's size and the geometry it
 * declares. resolve() is the pure calculation; apply() feeds it the stored values and writes the
 * result to the item. Changes of a constraint, of the parent or its size, and of the item's own
 * geometry lead back to apply(), with m_applying separating the object's own writes from changes
 * made outside.
 */
#include "platform/ui/Constraints.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

namespace nimbi::ui {

namespace {
bool isSet(qreal v) {
    return !std::isnan(v);
}
// NaN differs from itself under ==, so without this test unsetting an unset field would count as a
// change.
bool same(qreal a, qreal b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}
}  // namespace

// Size comes first because the right, bottom and centre rules need it. A percentage beats a pair
// of edges, and left or top beats the opposite edge, which beats the centre offset. With a parent
// 400 wide, percentWidth 40 and right 10 give width 160 and x 400 - 10 - 160 = 230.
QRectF Constraints::resolve(const Values& s, const QSizeF& parent, const QRectF& declared) {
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

Constraints::Constraints(QObject* item) : QObject(item), m_item(qobject_cast<QQuickItem*>(item)) {
    // Attached to an object that is not a QQuickItem, this stays inert: apply() returns at once.
    if (!m_item) return;
    connect(m_item, &QQuickItem::parentChanged, this, [this] {
        // The new parent must be in place first, since apply() measures m_parent.
        watchParent();
        apply();
    });
    // A size or place the layout declares is kept as the starting point.
    auto remember = [this] {
        // Geometry written by apply() also fires these signals; recording it would replace the
        // declared values with computed ones.
        if (m_applying || !m_item) return;
        m_declared = QRectF(m_item->position(), m_item->size());
        apply();
    };
    connect(m_item, &QQuickItem::widthChanged, this, remember);
    connect(m_item, &QQuickItem::heightChanged, this, remember);
    connect(m_item, &QQuickItem::xChanged, this, remember);
    connect(m_item, &QQuickItem::yChanged, this, remember);
    m_declared = QRectF(m_item->position(), m_item->size());
    watchParent();
}

void Constraints::set(qreal& field, qreal value) {
    if (same(field, value)) return;
    field = value;
    emit changed();
    apply();
}

void Constraints::watchParent() {
    // The former parent's resizes must no longer lay out this item.
    for (const auto& c : m_parentWatch) disconnect(c);
    m_parentWatch.clear();
    m_parent = m_item ? m_item->parentItem() : nullptr;
    if (!m_parent) return;
    m_parentWatch << connect(m_parent, &QQuickItem::widthChanged, this, &Constraints::apply)
                  << connect(m_parent, &QQuickItem::heightChanged, this, &Constraints::apply);
}

void Constraints::apply() {
    // Without a parent the item keeps its current geometry.
    if (!m_item || !m_parent || m_applying) return;
    const QRectF r = resolve(m_values, m_parent->size(), m_declared);
    m_applying = true;
    // Each setter runs only for a real difference, which spares needless change signals and lets
    // repeated calls settle.
    if (r.width() != m_item->width()) m_item->setWidth(r.width());
    if (r.height() != m_item->height()) m_item->setHeight(r.height());
    if (r.topLeft() != m_item->position()) m_item->setPosition(r.topLeft());
    m_applying = false;
}

}  // namespace nimbi::ui
