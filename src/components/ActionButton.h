#pragma once

#include "platform/ui/SkinButton.h"

namespace nimbi::components {

// An icon button of a screen's action bar: 20 x 20, answering anywhere in its
// square, transparent parts of the icon included. The skin draws `iconName` (a
// vector icon of Nimbi.Skins) and, when `bordered`, a border rectangle.
//
// On mobile a finger needs more than the drawn square: the button answers in a
// square as high as the action bar, centred on it (`touchArea`), shared at the
// middle with a neighbouring action button that stands closer than that. The
// item itself stays the drawn 20 x 20 square, which is what the tutorial's
// copies are laid over.
class ActionButton : public nimbi::ui::SkinButton {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the action-bar buttons")
    Q_CLASSINFO("DefaultSkin", "qrc:/Nimbi/Components/ActionButtonSkin.qml")
    Q_PROPERTY(QString iconName READ iconName CONSTANT)
    Q_PROPERTY(qreal iconSize READ iconSize CONSTANT)
    Q_PROPERTY(bool bordered READ bordered CONSTANT)

public:
    static constexpr qreal SIDE = 20;

    explicit ActionButton(QQuickItem* parent = nullptr);

    // Where the button answers, in its own coordinates.
    Q_INVOKABLE QRectF touchArea() const;
    bool contains(const QPointF& point) const override;

    virtual QString iconName() const = 0;
    virtual qreal iconSize() const { return SIDE; }
    virtual bool bordered() const { return false; }

protected:
    // The event the button raises on a click, and whether it bubbles; an empty
    // type raises none.
    virtual QString eventType() const { return {}; }
    virtual bool eventBubbles() const { return false; }
    void onClick() override;

private:
    // The height of the action bar the button stands in; its group's when it
    // stands in none.
    qreal barHeight() const;
};

}  // namespace nimbi::components
