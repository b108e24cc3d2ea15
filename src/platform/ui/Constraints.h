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

    struct Spec {
        qreal left = UNSET, right = UNSET, top = UNSET, bottom = UNSET;
        qreal horizontalCenter = UNSET, verticalCenter = UNSET;
        qreal percentWidth = UNSET, percentHeight = UNSET;
    };
    // The geometry of an item declared at `declared` inside a parent of `parent` size.
    static QRectF resolve(const Spec& spec, const QSizeF& parent, const QRectF& declared);

    explicit Constraints(QObject* item);
    static Constraints* qmlAttachedProperties(QObject* object) { return new Constraints(object); }

    const Spec& spec() const { return spec_; }
    qreal left() const { return spec_.left; }
    void setLeft(qreal v) { set(spec_.left, v); }
    qreal right() const { return spec_.right; }
    void setRight(qreal v) { set(spec_.right, v); }
    qreal top() const { return spec_.top; }
    void setTop(qreal v) { set(spec_.top, v); }
    qreal bottom() const { return spec_.bottom; }
    void setBottom(qreal v) { set(spec_.bottom, v); }
    qreal horizontalCenter() const { return spec_.horizontalCenter; }
    void setHorizontalCenter(qreal v) { set(spec_.horizontalCenter, v); }
    qreal verticalCenter() const { return spec_.verticalCenter; }
    void setVerticalCenter(qreal v) { set(spec_.verticalCenter, v); }
    qreal percentWidth() const { return spec_.percentWidth; }
    void setPercentWidth(qreal v) { set(spec_.percentWidth, v); }
    qreal percentHeight() const { return spec_.percentHeight; }
    void setPercentHeight(qreal v) { set(spec_.percentHeight, v); }

    // Lays the item out now.
    Q_INVOKABLE void apply();

signals:
    void changed();

private:
    void set(qreal& field, qreal value);
    void watchParent();

    QPointer<QQuickItem> item_;
    QPointer<QQuickItem> parent_;
    Spec spec_;
    QRectF declared_;
    bool applying_ = false;
    QList<QMetaObject::Connection> parentWatch_;
};

}  // namespace nimbi::ui
