#pragma once

#include "platform/ui/View.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QQmlComponent>

namespace nimbi::events {
class Event;
}
namespace nimbi::ui {
class DeviceKeyEvent;
class KeyRouter;
class SwipeDetector;
}  // namespace nimbi::ui

namespace nimbi::components {

Q_DECLARE_LOGGING_CATEGORY(lcComponents)

class PullDownToRefresh;

// The base view of every screen. Screens are QML subtypes:
//
//   NimbiView {
//       id: screen
//       hasRefresh: true
//       settingsMenu: Component { MySettingsMenu {} }
//       actionContent: [ TutoButton { onClicked: screen.dispatchApplicationEvent("tutorial") } ]
//       refreshing: model.running
//       function getID() { return "infoNetworkView" }
//       function refreshData() { model.refresh() }
//       function backKeyPressed(event) { ... }
//       ListView { id: list; Component.onCompleted: screen.scrollerContent = list }
//   }
//
// The hooks (getID, backKeyPressed, refreshData, swipeToLeft/Right/Top/Bottom,
// reset) are called through the meta-object, so a QML function of the same name
// takes the place of the base body.
//
// Mobile and desktop branches follow Device::isMobile(), read at each use. On
// mobile, while on the stage, the view hears the device keys (BACK and MENU never
// reach the platform; a released BACK runs backKeyPressed) and swipes; its
// content scrolls in a touch scroller with a pull-to-refresh header when
// `hasRefresh`. On desktop the content gets a plain scroll bar. Every activation
// dispatches "NavigationEventDisplayView" (field viewID) on the application
// object.
class NimbiView : public nimbi::ui::View {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/PullDownToRefresh.h")
    Q_PROPERTY(bool hasSearch READ hasSearch WRITE setHasSearch NOTIFY hasSearchChanged)
    Q_PROPERTY(bool hasBack READ hasBack WRITE setHasBack NOTIFY hasBackChanged)
    Q_PROPERTY(bool hasRefresh READ hasRefresh WRITE setHasRefresh NOTIFY hasRefreshChanged)
    Q_PROPERTY(bool hasReset READ hasReset WRITE setHasReset NOTIFY hasResetChanged)
    Q_PROPERTY(bool hasMenu READ hasMenu WRITE setHasMenu NOTIFY hasMenuChanged)
    Q_PROPERTY(QQmlComponent* tutoSkin READ tutoSkin WRITE setTutoSkin NOTIFY tutoSkinChanged)
    Q_PROPERTY(QQmlComponent* tutoskinDesktop READ tutoskinDesktop WRITE setTutoskinDesktop NOTIFY
                   tutoskinDesktopChanged)
    Q_PROPERTY(QQmlComponent* settingsMenu READ settingsMenu WRITE setSettingsMenu NOTIFY
                   settingsMenuChanged)
    Q_PROPERTY(QQuickItem* sm READ sm NOTIFY smChanged)
    Q_PROPERTY(nimbi::components::PullDownToRefresh* pullDown READ pullDown NOTIFY pullDownChanged)
    Q_PROPERTY(bool refreshing READ refreshing WRITE setRefreshing NOTIFY refreshingChanged)
    Q_PROPERTY(bool isWaiting READ isWaiting WRITE setIsWaiting NOTIFY enabledChanged)
    Q_PROPERTY(QQuickItem* scrollerContent READ scrollerContent WRITE setScrollerContent NOTIFY
                   scrollerContentChanged)
    Q_PROPERTY(int scrollerTop READ scrollerTop WRITE setScrollerTop NOTIFY scrollerTopChanged)
    Q_PROPERTY(QString label READ label NOTIFY titleChanged)
    Q_PROPERTY(QVariant icon READ icon CONSTANT)

public:
    static inline const QString DISPLAY_VIEW_EVENT = QStringLiteral("NavigationEventDisplayView");

    explicit NimbiView(QQuickItem* parent = nullptr);
    ~NimbiView() override;

    bool hasSearch() const { return hasSearch_; }
    void setHasSearch(bool v);
    bool hasBack() const { return hasBack_; }
    void setHasBack(bool v);
    bool hasRefresh() const { return hasRefresh_; }
    void setHasRefresh(bool v);
    bool hasReset() const { return hasReset_; }
    void setHasReset(bool v);
    bool hasMenu() const { return hasMenu_; }
    void setHasMenu(bool v);
    QQmlComponent* tutoSkin() const { return tutoSkin_; }
    void setTutoSkin(QQmlComponent* c);
    QQmlComponent* tutoskinDesktop() const { return tutoskinDesktop_; }
    void setTutoskinDesktop(QQmlComponent* c);
    QQmlComponent* settingsMenu() const { return settingsMenu_; }
    void setSettingsMenu(QQmlComponent* c);
    QQuickItem* sm() const { return sm_; }
    PullDownToRefresh* pullDown() const { return pullDown_; }
    bool refreshing() const { return refreshing_; }
    void setRefreshing(bool v);
    bool isWaiting() const { return !isEnabled(); }
    void setIsWaiting(bool waiting) { setEnabled(!waiting); }
    QQuickItem* scrollerContent() const { return scrollerContent_; }
    void setScrollerContent(QQuickItem* content);
    int scrollerTop() const { return scrollerTop_; }
    void setScrollerTop(int y);
    QString label() const { return title(); }
    QVariant icon() const { return {}; }

    // The base bodies of the hooks.
    Q_INVOKABLE virtual QString getID() const { return {}; }
    Q_INVOKABLE virtual void backKeyPressed(const QVariant& event = {}) { Q_UNUSED(event); }
    Q_INVOKABLE virtual void refreshData() {}
    Q_INVOKABLE virtual void swipeToLeft();
    Q_INVOKABLE virtual void swipeToRight();
    Q_INVOKABLE virtual void swipeToTop();
    Q_INVOKABLE virtual void swipeToBottom();
    Q_INVOKABLE virtual void reset() {}

    // The screen's view id, through a QML override of getID() when it has one.
    QString viewId() const;

    Q_INVOKABLE void displaySettingsMenu();

    // Whether user input may reach this screen now: it is shown and enabled,
    // and no modal pop-up, busy overlay or tutorial overlay covers it. Swipes,
    // BACK, MENU and ENTER go to a screen only then; a key pressed while a
    // pop-up is open is the pop-up's.
    Q_INVOKABLE bool takesInput() const;
    // An overlay that, while visible, covers every screen of its window.
    static void addInputCover(QQuickItem* cover);
    // Dispatches an event on the application object; false when a listener
    // prevented its default action.
    Q_INVOKABLE bool dispatchApplicationEvent(const QString& type, const QVariantMap& fields = {},
                                              bool bubbles = false);
    bool dispatchApplicationEvent(events::Event& event);

signals:
    void hasSearchChanged();
    void hasBackChanged();
    void hasRefreshChanged();
    void hasResetChanged();
    void hasMenuChanged();
    void tutoSkinChanged();
    void tutoskinDesktopChanged();
    void settingsMenuChanged();
    void smChanged();
    void pullDownChanged();
    void refreshingChanged();
    void scrollerContentChanged();
    void scrollerTopChanged();

protected:
    void componentComplete() override;
    void activated() override;
    void stageEntered() override;
    void stageLeft() override;

private slots:
    // Desktop: makes the scroll bar once the content outgrows its viewport
    // and the bar's QML, loaded in the background, is ready.
    void makeScrollBarWhenNeeded();

private:
    void onDeviceKey(ui::DeviceKeyEvent& event);
    void onSwipe(int offsetX, int offsetY);
    void onHeaderRefresh();
    void attachHeader();
    void detachHeader();
    void makeSettingsMenu();
    QQuickItem* makeFromModule(const char* file, QQuickItem* viewport);
    QQuickItem* makeFromModule(QQmlComponent* component, QQuickItem* viewport);
    // Ends the watch of the content's height that makeScrollBarWhenNeeded keeps.
    void stopScrollBarWatch();
    void callHook(const char* name) const;

    bool hasSearch_ = false;
    bool hasBack_ = false;
    bool hasRefresh_ = false;
    bool hasReset_ = false;
    bool hasMenu_ = true;
    QPointer<QQmlComponent> tutoSkin_;
    QPointer<QQmlComponent> tutoskinDesktop_;
    QPointer<QQmlComponent> settingsMenu_;
    QPointer<QQuickItem> sm_;
    QPointer<PullDownToRefresh> pullDown_;
    QPointer<QQuickItem> scroller_;
    QPointer<QQuickItem> scrollBar_;
    QList<QMetaObject::Connection> scrollBarWatch_;
    // The bar's QML, loaded in the background (it brings the Controls modules).
    QPointer<QQmlComponent> scrollBarComponent_;
    QPointer<QQuickItem> scrollerContent_;
    int scrollerTop_ = 0;
    bool refreshing_ = false;
    QPointer<ui::KeyRouter> keyRouter_;
    quint64 keyListener_ = 0;
    QPointer<ui::SwipeDetector> swipes_;
    quint64 swipeTarget_ = 0;
};

}  // namespace nimbi::components
