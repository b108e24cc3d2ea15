#pragma once

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QVariant>
#include "platform/ui/ViewNavigator.h"

namespace nimbi::ui {

// One screen of a view navigator's stack. The navigator makes the top view of
// its stack the active view; the active view of the selected tab is on the
// stage (shown in a window). The navigator's action bar shows the active view's
// `title` (or, when the view gives one, its own `titleContent` in its place),
// its `navigationContent` on the left and its `actionContent` on the right;
// those controls belong to the view and stand in the bar while it is active.
// `viewData` is what the view was pushed with. `covered` is true while another
// view of its stack stands over it: it is set before the push deactivates the
// view, and cleared before the pop shows it again.
class View : public QQuickItem {
    Q_OBJECT
    Q_MOC_INCLUDE("platform/ui/ViewNavigator.h")
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(
        QQmlListProperty<QQuickItem> actionContent READ actionContent NOTIFY actionContentChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> navigationContent READ navigationContent NOTIFY
                   navigationContentChanged)
    Q_PROPERTY(
        QQmlListProperty<QQuickItem> titleContent READ titleContent NOTIFY titleContentChanged)
    Q_PROPERTY(bool actionBarVisible READ actionBarVisible WRITE setActionBarVisible NOTIFY
                   actionBarVisibleChanged)
    Q_PROPERTY(QVariant viewData READ viewData WRITE setViewData NOTIFY viewDataChanged)
    Q_PROPERTY(nimbi::ui::ViewNavigator* navigator READ navigator NOTIFY navigatorChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(bool onStage READ onStage NOTIFY onStageChanged)
    Q_PROPERTY(bool covered READ covered NOTIFY coveredChanged)

public:
    explicit View(QQuickItem* parent = nullptr);
    ~View() override;

    QString title() const { return title_; }
    void setTitle(const QString& title);
    QQmlListProperty<QQuickItem> actionContent();
    QQmlListProperty<QQuickItem> navigationContent();
    QQmlListProperty<QQuickItem> titleContent();
    QList<QQuickItem*> actionItems() const { return present(actionContent_); }
    QList<QQuickItem*> navigationItems() const { return present(navigationContent_); }
    QList<QQuickItem*> titleItems() const { return present(titleContent_); }
    bool actionBarVisible() const { return actionBarVisible_; }
    void setActionBarVisible(bool visible);
    QVariant viewData() const { return viewData_; }
    void setViewData(const QVariant& data);
    ViewNavigator* navigator() const { return navigator_; }
    bool isActive() const { return active_; }
    bool onStage() const { return onStage_; }
    bool covered() const { return covered_; }

    // Navigator side.
    void setNavigator(ViewNavigator* navigator);
    void setActive(bool active);
    void setCovered(bool covered);

signals:
    void titleChanged();
    void actionContentChanged();
    void navigationContentChanged();
    void titleContentChanged();
    void actionBarVisibleChanged();
    void viewDataChanged();
    void navigatorChanged();
    void isActiveChanged();
    void onStageChanged();
    void coveredChanged();
    // The navigator made this view its active view (after addedToStage).
    void viewActivate();
    void viewDeactivate();
    void addedToStage();
    void removedFromStage();

protected:
    // Hooks of the subclasses, run just before the matching signal.
    virtual void activated() {}
    virtual void deactivated() {}
    virtual void stageEntered() {}
    virtual void stageLeft() {}

private:
    void updateStage();
    void releaseFocus();
    bool holds(const QQuickItem* item) const;
    // One list of bar controls: the items and the signal that announces them.
    struct BarContent {
        QList<QPointer<QQuickItem>> View::*items;
        void (View::*changed)();
    };
    QQmlListProperty<QQuickItem> barContent(BarContent* which);
    static QList<QQuickItem*> present(const QList<QPointer<QQuickItem>>& items);
    static void appendContent(QQmlListProperty<QQuickItem>* list, QQuickItem* item);
    static qsizetype countContent(QQmlListProperty<QQuickItem>* list);
    static QQuickItem* contentAt(QQmlListProperty<QQuickItem>* list, qsizetype i);
    static void clearContent(QQmlListProperty<QQuickItem>* list);
    void adopt(QQuickItem* item);

    QString title_;
    QList<QPointer<QQuickItem>> actionContent_;
    QList<QPointer<QQuickItem>> navigationContent_;
    QList<QPointer<QQuickItem>> titleContent_;
    bool actionBarVisible_ = true;
    QVariant viewData_;
    QPointer<ViewNavigator> navigator_;
    bool active_ = false;
    bool onStage_ = false;
    bool covered_ = false;
};

}  // namespace nimbi::ui
