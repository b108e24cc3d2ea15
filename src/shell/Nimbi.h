#pragma once

#include "platform/ui/ButtonBarHost.h"

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace nimbi::container {
class Configuration;
class Container;
}  // namespace nimbi::container
namespace nimbi::ui {
class ButtonBarHost;
class TabbedNavigator;
class View;
}  // namespace nimbi::ui

namespace nimbi::shell {

class INavigationController;
class LoginPM;
class ViewNavigatorCustom;

// The program's main object and its one window's content: six tabs in a fixed
// order, each a stack of screens (0 sign-in and home, 1 my shipments, 2
// network information, 3 consignee notices, 4 info pro, 5 integration), the
// server-error pop-up, the busy overlay and the flag that asks the frame for
// the tutorial overlay. It is where screens dispatch their navigation
// requests; the navigation controller listens on it.
//
// Start-up: preinitialize() applies the remembered brand to the colour theme
// before any control exists; once the object is complete and in a window the
// container is built from the configuration (setConfiguration) and the
// navigation controller injected; the controller then gets the application and
// the id of the first screen. On iOS the window keeps to portrait. The default
// action of the BACK key never runs: screens give the key their own meaning.
//
// The frame (QML) gives the tab menu (`menu`), the tutorial overlay
// (`tutoView`), the first screen of each tab (`firstView` of the navigators,
// made on the tab's first visit) and the screens that navigation pushes
// (`screens`, by class name, each a Component or a QML file's address:
// "LoginView", "WelcomeView", "SearchFormExpe", "ExpeResult", "SuiviExpeNotif",
// "ExpeResultNotif", "InfoProNotif", "InfoAnomalie", "PlaceholderView"). A tab
// without a first screen gets the "PlaceholderView" screen.
class Nimbi : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("shell/ViewNavigatorCustom.h")
    Q_MOC_INCLUDE("platform/ui/TabbedNavigator.h")
    Q_MOC_INCLUDE("platform/ui/ButtonBarHost.h")
    Q_MOC_INCLUDE("shell/views/pms/LoginPM.h")
    Q_PROPERTY(nimbi::ui::TabbedNavigator* tabbedNavigator READ tabbedNavigator CONSTANT)
    Q_PROPERTY(nimbi::shell::ViewNavigatorCustom* loginNavigator READ loginNavigator CONSTANT)
    Q_PROPERTY(nimbi::shell::ViewNavigatorCustom* expeNavigator READ expeNavigator CONSTANT)
    Q_PROPERTY(
        nimbi::shell::ViewNavigatorCustom* infoReseauNavigator READ infoReseauNavigator CONSTANT)
    Q_PROPERTY(
        nimbi::shell::ViewNavigatorCustom* infoDestiNavigator READ infoDestiNavigator CONSTANT)
    Q_PROPERTY(nimbi::shell::ViewNavigatorCustom* infoProNavigator READ infoProNavigator CONSTANT)
    Q_PROPERTY(
        nimbi::shell::ViewNavigatorCustom* fakeIntegNavigator READ fakeIntegNavigator CONSTANT)
    Q_PROPERTY(QObject* navigationController READ navigationControllerObject WRITE
                   setNavigationControllerObject NOTIFY navigationControllerChanged)
    Q_PROPERTY(nimbi::ui::ButtonBarHost* menu READ menu WRITE setMenu NOTIFY menuChanged)
    Q_PROPERTY(QQuickItem* tutoView READ tutoView WRITE setTutoView NOTIFY tutoViewChanged)
    Q_PROPERTY(bool tutoVisible READ tutoVisible WRITE setTutoVisible NOTIFY tutoVisibleChanged)
    Q_PROPERTY(QVariantMap screens READ screens WRITE setScreens NOTIFY screensChanged)
    Q_PROPERTY(QQuickItem* serverErrorPopup READ serverErrorPopup WRITE setServerErrorPopup NOTIFY
                   serverErrorPopupChanged)
    Q_PROPERTY(bool serverErrorPopupOpen READ serverErrorPopupOpen NOTIFY serverErrorPopupChanged)
    Q_PROPERTY(QString txtError READ txtError NOTIFY serverErrorPopupChanged)
    Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY busyChanged)
    Q_PROPERTY(bool portraitLocked READ portraitLocked NOTIFY portraitLockedChanged)
    Q_PROPERTY(QString startupError READ startupError NOTIFY startupErrorChanged)
    // The container's sign-in model, whose notices the frame shows; null until
    // the container is built.
    Q_PROPERTY(nimbi::shell::LoginPM* loginModel READ loginModel NOTIFY loginModelChanged)

public:
    static constexpr int TAB_COUNT = 6;

    explicit Nimbi(QQuickItem* parent = nullptr);
    ~Nimbi() override;

    // Before any control of the program is made: the colour theme takes the
    // remembered brand code ("PELLA" on a first run or without one).
    static void preinitialize();

    ui::TabbedNavigator* tabbedNavigator() const { return m_tabs; }
    ViewNavigatorCustom* loginNavigator() const { return m_navigators[0]; }
    ViewNavigatorCustom* expeNavigator() const { return m_navigators[1]; }
    ViewNavigatorCustom* infoReseauNavigator() const { return m_navigators[2]; }
    ViewNavigatorCustom* infoDestiNavigator() const { return m_navigators[3]; }
    ViewNavigatorCustom* infoProNavigator() const { return m_navigators[4]; }
    ViewNavigatorCustom* fakeIntegNavigator() const { return m_navigators[5]; }
    ViewNavigatorCustom* navigatorAt(int tabIndex) const;
    // The active screen of the selected tab.
    ui::View* activeView() const;

    INavigationController* navigationController() const { return m_controller; }
    QObject* navigationControllerObject() const;
    void setNavigationController(INavigationController* controller);
    void setNavigationControllerObject(QObject* controller);

    ui::ButtonBarHost* menu() const { return m_menu; }
    void setMenu(ui::ButtonBarHost* menu);
    QQuickItem* tutoView() const { return m_tutoView; }
    void setTutoView(QQuickItem* view);
    bool tutoVisible() const { return m_tutoVisible; }
    void setTutoVisible(bool visible);
    QVariantMap screens() const { return m_screens; }
    void setScreens(const QVariantMap& screens);
    // The screen pushed for `className`; invalid when the frame gave none.
    QVariant screen(const QString& className) const { return m_screens.value(className); }

    QQuickItem* serverErrorPopup() const { return m_serverErrorPopup; }
    void setServerErrorPopup(QQuickItem* popup);
    bool serverErrorPopupOpen() const { return m_serverErrorPopupOpen; }
    // The text the pop-up shows: the controller's server-error text when it opened.
    QString txtError() const { return m_txtError; }
    Q_INVOKABLE void openServerErrorPopup();
    Q_INVOKABLE void closeServerErrorPopup();

    bool busy() const { return m_busy; }
    void setBusy(bool busy);
    bool portraitLocked() const { return m_portraitLocked; }
    QString startupError() const { return m_startupError; }
    LoginPM* loginModel() const;

    // The configuration the container is built from once the application is
    // complete and in a window. The application owns it and the container.
    void setConfiguration(std::function<std::unique_ptr<container::Configuration>()> factory);
    container::Container* container() const { return m_container.get(); }

    // Toggles the settings panel of the active screen when it is a base view.
    Q_INVOKABLE void displaySettings();
    // Selects a tab two call-later steps from now; `done` runs after the selection.
    Q_INVOKABLE void callLaterSelectedIndex(int index) { callLaterSelectedIndex(index, {}); }
    void callLaterSelectedIndex(int index, std::function<void()> done);

signals:
    void navigationControllerChanged();
    void menuChanged();
    void tutoViewChanged();
    void tutoVisibleChanged();
    void screensChanged();
    void serverErrorPopupChanged();
    void busyChanged();
    void portraitLockedChanged();
    void startupErrorChanged();
    void loginModelChanged();
    // The container is built and the controller holds the application.
    void started();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void onStage();
    void buildContainer();
    void handOver();
    void fillEmptyTabs();

    ui::TabbedNavigator* m_tabs;
    ViewNavigatorCustom* m_navigators[TAB_COUNT];
    INavigationController* m_controller = nullptr;
    QPointer<QObject> m_controllerObject;
    QPointer<ui::ButtonBarHost> m_menu;
    QPointer<QQuickItem> m_tutoView;
    bool m_tutoVisible = false;
    QVariantMap m_screens;
    QPointer<QQuickItem> m_serverErrorPopup;
    bool m_serverErrorPopupOpen = false;
    QString m_txtError;
    bool m_busy = false;
    bool m_portraitLocked = false;
    QString m_startupError;
    QPointer<LoginPM> m_loginModel;
    bool m_complete = false;
    bool m_handedOver = false;
    quint64 m_backListener = 0;
    std::function<std::unique_ptr<container::Configuration>()> m_configurationFactory;
    std::unique_ptr<container::Configuration> m_configuration;
    std::unique_ptr<container::Container> m_container;
};

// Registers the module "Nimbi.Shell" 1.0 as its headers declare it: Nimbi,
// ViewNavigatorCustom, the singleton AppEvents, and as uncreatable types the
// navigation controller and, declared in ShellQmlTypes.h, the menu items, the
// sign-in model, the session store and the session holder.
void registerShellQmlTypes();

}  // namespace nimbi::shell
