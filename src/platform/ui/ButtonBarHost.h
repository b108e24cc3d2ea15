#pragma once

#include "platform/ui/SkinHost.h"

#include <QVariant>

namespace nimbi::ui {

// A bar of buttons, one per item of `dataProvider` (a list: objects or plain
// values). The skin gives the button factories `firstButton`, `middleButton`
// (required) and `lastButton` and the group `dataGroup` the buttons go into;
// the first item's button is made with `firstButton`, the last one's with
// `lastButton`, every other with `middleButton`, which also stands in for a
// missing first or last factory. Each button gets its item as `itemData` and,
// when the item has one, its `label`.
//
// One item at most is selected (`selectedIndex`, `selectedItem`); with
// `requireSelection` there is always one once there are items. change() is
// emitted for the user's picks only, never for a selection set by code.
class ButtonBarHost : public nimbi::ui::SkinHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QVariant dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(
        int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(
        QVariant selectedItem READ selectedItem WRITE setSelectedItem NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool requireSelection READ requireSelection WRITE setRequireSelection NOTIFY
                   requireSelectionChanged)
    Q_PROPERTY(int count READ count NOTIFY dataProviderChanged)

public:
    explicit ButtonBarHost(QQuickItem* parent = nullptr);

    QVariant dataProvider() const { return dataProvider_; }
    void setDataProvider(const QVariant& items);
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    QVariant selectedItem() const { return items_.value(selectedIndex_); }
    void setSelectedItem(const QVariant& item);
    bool requireSelection() const { return requireSelection_; }
    void setRequireSelection(bool on);
    int count() const { return int(items_.size()); }

    Q_INVOKABLE QQuickItem* buttonAt(int index) const;

signals:
    void dataProviderChanged();
    void selectedIndexChanged();
    void requireSelectionChanged();
    // The user picked an item.
    void change();

protected:
    QList<PartDeclaration> skinParts() const override;
    void attachPart(const QByteArray& name, QObject* part) override;
    void detachPart(const QByteArray& name, QObject* part) override;
    void skinAttached() override;
    // Gives a new button its item; subclasses add their own (icons, counters).
    virtual void assignItem(QQuickItem* button, const QVariant& item, int index);
    // The skin's group holding the buttons (nullptr without one).
    QQuickItem* dataGroup() const { return dataGroup_; }

private slots:
    void onButtonClicked();

private:
    void rebuild();
    void clearButtons();
    void applySelection();
    void select(int index, bool byUser);
    QQmlComponent* factoryFor(int index) const;

    QVariant dataProvider_;
    QVariantList items_;
    int selectedIndex_ = -1;
    bool requireSelection_ = false;
    QList<QPointer<QQuickItem>> buttons_;
    QPointer<QQuickItem> dataGroup_;
    QPointer<QQmlComponent> first_, middle_, last_;
};

}  // namespace nimbi::ui
