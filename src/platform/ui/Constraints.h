#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

#include <limits>

class QQuickItem;

namespace nimbi::ui {

// Constraint layout: an item's place and size from edge offsets, centre offsets
// and percentages of its parent's size. NaN means "unset": the item then keeps
// the place and size its layout declares on that account.
//   Item { Constraints.right: 0; Constraints.percentWidth: 40; Constraints.verticalCenter: 0 }
class Constraints : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Constraints is an attached type")
    QML_ATTACHED(Constraints)
    Q_PROPERTY(qreal left READ left WRITE setLeft NOTIFY changed)
    Q_PROPERTY(qreal right READ right WRITE setRight NOTIFY changed)
    Q_PROPERTY(qreal top READ top WRITE setTop NOTIFY changed)
    Q_PROPERTY(qreal bottom READ bottom WRITE setBottom NOTIFY changed)
    Q_PROPERTY(
        qreal horizontalCenter READ horizontalCenter WRITE setHorizontalCenter NOTIFY changed)
    Q_PROPERTY(qreal verticalCenter READ verticalCenter WRITE setVerticalCenter NOTIFY changed)
    Q_PROPERTY(qreal percentWidth READ percentWidth WRITE setPercentWidth NOTIFY changed)
    Q_PROPERTY(qreal percentHeight READ percentHeight WRITE setPercentHeight NOTIFY changed)

public:
    static constexpr qreal UNSET = std::numeric_limits<qreal>::quiet_NaN();

    struct Values {
        qreal left = UNSET, right = UNSET, top = UNSET, bottom = UNSET;
        qreal horizontalCenter = UNSET, verticalCenter = UNSET;
        qreal percentWidth = UNSET, percentHeight = UNSET;
    };
    // The geometry of an item declared at `declared` inside a parent of `parent` size.
    static QRectF resolve(const Values& values, const QSizeF& parent, const QRectF& declared);

    explicit Constraints(QObject* item);
    static Constraints* qmlAttachedProperties(QObject* object) { return new Constraints(object); }

    qreal left() const { return m_values.left; }
    void setLeft(qreal v) { set(m_values.left, v); }
    qreal right() const { return m_values.right; }
    void setRight(qreal v) { set(m_values.right, v); }
    qreal top() const { return m_values.top; }
    void setTop(qreal v) { set(m_values.top, v); }
    qreal bottom() const { return m_values.bottom; }
    void setBottom(qreal v) { set(m_values.bottom, v); }
    qreal horizontalCenter() const { return m_values.horizontalCenter; }
    void setHorizontalCenter(qreal v) { set(m_values.horizontalCenter, v); }
    qreal verticalCenter() const { return m_values.verticalCenter; }
    void setVerticalCenter(qreal v) { set(m_values.verticalCenter, v); }
    qreal percentWidth() const { return m_values.percentWidth; }
    void setPercentWidth(qreal v) { set(m_values.percentWidth, v); }
    qreal percentHeight() const { return m_values.percentHeight; }
    void setPercentHeight(qreal v) { set(m_values.percentHeight, v); }

    // Lays the item out now.
    Q_INVOKABLE void apply();

signals:
    void changed();

private:
    void set(qreal& field, qreal value);
    void watchParent();

    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_parent;
    Values m_values;
    QRectF m_declared;
    bool m_applying = false;
    QList<QMetaObject::Connection> m_parentWatch;
};

}  // namespace nimbi::ui
