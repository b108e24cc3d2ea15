#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariant>

#include <functional>

namespace nimbi::ui {

class ActionBar;
class View;

// One stack of views (one tab), without transitions. The top view is the active
// view; it is shown under the action bar and activated when the navigator is
// active (the selected tab of a TabbedNavigator, or any navigator on its own).
// Covered views stay alive, hidden, with their data, until popped.
//
// The first view (a Component or the address of a QML file) is made when the
// navigator is first active with an empty stack: at once for a navigator on its
// own or the selected tab, on the first visit for the other tabs. A screen
// given by its address is not even compiled before then.
class ViewNavigator : public QQuickItem {
    Q_OBJECT
    Q_MOC_INCLUDE("platform/ui/View.h")
    Q_MOC_INCLUDE("platform/ui/ActionBar.h")
    QML_ELEMENT
    Q_PROPERTY(QVariant firstView READ firstView WRITE setFirstView NOTIFY firstViewChanged)
    Q_PROPERTY(QVariant firstViewData READ firstViewData WRITE setFirstViewData NOTIFY
                   firstViewDataChanged)
    Q_PROPERTY(nimbi::ui::View* activeView READ activeView NOTIFY activeViewChanged)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(nimbi::ui::ActionBar* actionBar READ actionBar CONSTANT)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)

public:
    explicit ViewNavigator(QQuickItem* parent = nullptr);
    ~ViewNavigator() override;

    QVariant firstView() const;
    void setFirstView(const QVariant& view);
    void setFirstView(QQmlComponent* component);
    bool hasFirstView() const;
    QVariant firstViewData() const { return firstViewData_; }
    void setFirstViewData(const QVariant& data);
    View* activeView() const;
    int length() const { return int(stack_.size()); }
    bool active() const { return active_; }
    void setActive(bool active);
    ActionBar* actionBar() const { return actionBar_; }
    QString label() const { return label_; }
    void setLabel(const QString& label);

    // `view` is a Component, the address of a QML file, or a View made by the
    // caller (the navigator then owns it). Returns the new active view, or
    // nullptr when it could not be made (reported).
    Q_INVOKABLE nimbi::ui::View* pushView(const QVariant& view, const QVariant& data = {});
    Q_INVOKABLE void popView();
    Q_INVOKABLE void popToFirstView();
    Q_INVOKABLE void popAll();
    // Drops every view, none of them shown again on the way, and pushes
    // `view` as the only one: a new first screen.
    Q_INVOKABLE nimbi::ui::View* resetToView(const QVariant& view, const QVariant& data = {});
    QList<View*> views() const;

    // Where the views made here take their model from: a view that declares a
    // `model` property of a QObject class is handed, as an initial property
    // before it completes, the object the source gives for that class (the
    // app's main object gives the container's shared objects). A view made
    // before the source was set, and still without a model, is handed its
    // model when the source comes; such a view cannot declare its model
    // `required`. Without a source, or when it has none of that class, a view
    // keeps what its declaration gives it.
    using ModelSource = std::function<QObject*(const QMetaObject& type)>;
    void setModelSource(ModelSource source);

signals:
    void firstViewChanged();
    void firstViewDataChanged();
    void activeViewChanged();
    void lengthChanged();
    void activeChanged();
    void labelChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    View* make(const QVariant& spec, const QVariant& data);
    // The source's object for the class of `view`'s `model` property, or null.
    QObject* modelFor(const View* view) const;
    void handModel(QQmlComponent* component, View* view) const;
    void show(View* view);
    void hide(View* view);
    // Puts a made view on top of the stack and shows it.
    void stackAndShow(View* view);
    // Takes a view off the stage and deletes it later.
    void discard(View* view);
    void layout();
    void syncBar();
    void makeFirstView();

    // The first view: a Component, guarded (it may go before the tab's first
    // visit), or the address of a QML file.
    QPointer<QObject> firstViewObject_;
    QString firstViewAddress_;
    QVariant firstViewData_;
    QList<QPointer<View>> stack_;
    bool active_ = true;
    bool barShown_ = false;
    bool complete_ = false;
    ActionBar* actionBar_;
    QString label_;
    QList<QMetaObject::Connection> viewWatch_;
    ModelSource modelSource_;
};

}  // namespace nimbi::ui
