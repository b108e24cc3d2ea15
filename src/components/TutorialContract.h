#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QQuickItem;

namespace nimbi::components {

class GeometryWatch;
class NimbiButtonBar;
class TutorialViewBase;

// Fills a tutorial page's contract from the active screen: the menu, and where
// the screen's first settings button and last search button stand (their
// height, their x in their action group, their y and the group's x in the
// coordinates of `root`, the frame). A field for which the screen has no
// button stays NaN.
//
// The contract is filled again whenever those places may have changed (the
// action bar laying its buttons out after the screen was shown, a new screen,
// a turned device), so a page built in the same step as a screen change ends
// up on the buttons all the same.
class TutorialContract : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/TutorialViewBase.h")
    Q_MOC_INCLUDE("components/NimbiButtonBar.h")
    Q_PROPERTY(nimbi::components::TutorialViewBase* page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(nimbi::components::NimbiButtonBar* menu READ menu WRITE setMenu NOTIFY menuChanged)
    Q_PROPERTY(QQuickItem* root READ root WRITE setRoot NOTIFY rootChanged)

public:
    explicit TutorialContract(QObject* parent = nullptr);
    ~TutorialContract() override;

    TutorialViewBase* page() const;
    void setPage(TutorialViewBase* page);
    QQuickItem* view() const { return view_; }
    void setView(QQuickItem* view);
    NimbiButtonBar* menu() const;
    void setMenu(NimbiButtonBar* menu);
    QQuickItem* root() const { return root_; }
    void setRoot(QQuickItem* root);

    // Fills `page` once from the action-bar content `actions`, in `root`'s
    // coordinates.
    static void fill(TutorialViewBase* page, NimbiButtonBar* menu,
                     const QList<QQuickItem*>& actions, QQuickItem* root);

    // Fills the page now and follows the buttons from here on.
    Q_INVOKABLE void refill();

signals:
    void pageChanged();
    void viewChanged();
    void menuChanged();
    void rootChanged();

private:
    void rewatch();
    QList<QQuickItem*> actions() const;

    // Held as items: a page or a bar may be on its way out when a button moves.
    QPointer<QQuickItem> page_;
    QPointer<QQuickItem> view_;
    QPointer<QQuickItem> menu_;
    QPointer<QQuickItem> root_;
    GeometryWatch* watch_ = nullptr;
    QMetaObject::Connection viewContent_;
};

}  // namespace nimbi::components
