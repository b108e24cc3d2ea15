#pragma once

#include "components/MenuBarItemVO.h"
#include "platform/ui/SkinButton.h"

#include <QPointer>

namespace nimbi::components {

// One button of the tab menu. Given its item (`itemData`, by the bar), it keeps
// it as `valueObject`, hides itself (taking no room) while the item is not
// visible, and puts a new drawing of the item's icon, `percentScale` per cent of
// the container and centred, into the skin's `iconContainer` (and of the
// selected icon into `selectedIconContainer`, when both exist). Data that is no
// MenuBarItemVO leaves the button visible and without icons.
class NimbiButtonBarButton : public ui::SkinButton {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultSkin", "qrc:/Nimbi/Components/ButtonBarButtonSkin.qml")
    Q_PROPERTY(QVariant itemData READ itemData WRITE setItemData NOTIFY itemDataChanged)
    Q_PROPERTY(
        nimbi::components::MenuBarItemVO* valueObject READ valueObject NOTIFY valueObjectChanged)

public:
    explicit NimbiButtonBarButton(QQuickItem* parent = nullptr);

    QVariant itemData() const { return itemData_; }
    void setItemData(const QVariant& data);
    MenuBarItemVO* valueObject() const { return valueObject_; }

    // The icon drawings made so far (for checks).
    Q_INVOKABLE QQuickItem* iconItem() const { return icon_; }
    Q_INVOKABLE QQuickItem* selectedIconItem() const { return selectedIcon_; }

signals:
    void itemDataChanged();
    void valueObjectChanged();

protected:
    QList<PartSpec> skinParts() const override;
    void partAdded(const QByteArray& name, QObject* part) override;
    void partRemoved(const QByteArray& name, QObject* part) override;

private:
    void applyVisibility();
    void placeIcons();
    QQuickItem* makeIcon(const QUrl& url, QQuickItem* container, qreal percent);

    QVariant itemData_;
    QPointer<MenuBarItemVO> valueObject_;
    QPointer<QQuickItem> iconContainer_;
    QPointer<QQuickItem> selectedIconContainer_;
    QPointer<QQuickItem> icon_;
    QPointer<QQuickItem> selectedIcon_;
    QMetaObject::Connection visibleWatch_;
};

}  // namespace nimbi::components
