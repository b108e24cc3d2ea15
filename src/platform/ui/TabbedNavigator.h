#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

namespace nimbi::ui {

class ViewNavigator;
class View;

// The tabs of the app: one ViewNavigator per tab, the navigators declared inside
// it (or added) in order. Only the selected navigator is shown and active, so the
// active view of the selected tab is the one on the stage. It draws no tab bar:
// the app's own menu selects the tabs.
class TabbedNavigator : public QQuickItem {
    Q_OBJECT
    Q_MOC_INCLUDE("platform/ui/View.h")
    Q_MOC_INCLUDE("platform/ui/ViewNavigator.h")
    QML_ELEMENT
    Q_PROPERTY(
        int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(nimbi::ui::ViewNavigator* selectedNavigator READ selectedNavigator NOTIFY
                   selectedIndexChanged)
    Q_PROPERTY(nimbi::ui::View* activeView READ activeView NOTIFY activeViewChanged)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)

public:
    explicit TabbedNavigator(QQuickItem* parent = nullptr);

    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    ViewNavigator* selectedNavigator() const;
    View* activeView() const;
    int length() const { return int(navigators_.size()); }

    Q_INVOKABLE void addNavigator(nimbi::ui::ViewNavigator* navigator);
    Q_INVOKABLE nimbi::ui::ViewNavigator* navigatorAt(int index) const;

signals:
    void selectedIndexChanged();
    void activeViewChanged();
    void lengthChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void adopt(ViewNavigator* navigator);
    void apply();

    QList<QPointer<ViewNavigator>> navigators_;
    int selectedIndex_ = 0;
    bool complete_ = false;
};

}  // namespace nimbi::ui
