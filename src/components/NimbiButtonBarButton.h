#pragma once

#include "platform/ui/SkinButton.h"

#include <QPointer>
#include <QUrl>

namespace nimbi::components {

// One button of the tab menu. Given its item (`itemData`, by the bar: a menu
// item, MenuBarItemVO), it keeps it as `valueObject`, hides itself (taking no
// room) while the item's `hasVisible` is false, and puts a new drawing of the
// item's `icon`, `percentScale` per cent of the container and centred, into the
// skin's `iconContainer` (and of its `selectedIcon` into
// `selectedIconContainer`, when both exist). Data that is no object leaves the
// button visible and without icons.
class NimbiButtonBarButton : public nimbi::ui::SkinButton {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultSkin", "qrc:/Nimbi/Components/ButtonBarButtonSkin.qml")
    Q_PROPERTY(QVariant itemData READ itemData WRITE setItemData NOTIFY itemDataChanged)
    Q_PROPERTY(QObject* valueObject READ valueObject NOTIFY valueObjectChanged)

public:
    explicit NimbiButtonBarButton(QQuickItem* parent = nullptr);

    QVariant itemData() const { return itemData_; }
    void setItemData(const QVariant& data);
    QObject* valueObject() const { return valueObject_; }

    // The icon drawings made so far (for checks).
    Q_INVOKABLE QQuickItem* iconItem() const { return icon_; }
    Q_INVOKABLE QQuickItem* selectedIconItem() const { return selectedIcon_; }

signals:
    void itemDataChanged();
    void valueObjectChanged();
    // A new icon drawing was made (iconItem).
    void iconItemChanged();

protected:
    QList<PartDeclaration> skinParts() const override;
    void attachPart(const QByteArray& name, QObject* part) override;
    void detachPart(const QByteArray& name, QObject* part) override;

private slots:
    void applyVisibility();

private:
    void placeIcons();
    QQuickItem* makeIcon(const QUrl& url, QQuickItem* container, qreal percent);

    QVariant itemData_;
    QPointer<QObject> valueObject_;
    bool itemVisible() const;
    qreal itemScale() const;
    QPointer<QQuickItem> iconContainer_;
    QPointer<QQuickItem> selectedIconContainer_;
    QPointer<QQuickItem> icon_;
    QPointer<QQuickItem> selectedIcon_;
    QMetaObject::Connection visibleWatch_;
};

}  // namespace nimbi::components
