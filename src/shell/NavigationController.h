#pragma once

#include <memory>

#include "shell/application/AbstractNavigationController.h"

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

#include <functional>

namespace nimbi::events {
class Event;
}
namespace nimbi::ui {
class View;
}

namespace nimbi::shell {

class Nimbi;

// The one navigation controller: it hears the navigation requests that
// screens dispatch on the application object and pushes, pops or selects
// screens on the selected tab; it reacts to the user's picks in the tab menu;
// it shows, hides and pages the tutorial overlay; and it fills the hooks of
// its base (sign-in screen, sign-in, sign-off, server-error pop-up, menu
// items).
//
// The interface is locked (active screen waiting, the tab's action bar and the
// menu disabled) from a navigation request until a screen reports that it is
// active; a request that ends without a newly active screen (a label no item
// carries, a pop on a tab already at its first screen, a tab that shows no
// screen) unlocks when it ends, so the interface never stays disabled.
class NavigationController : public AbstractNavigationController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the container's shared object")
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)

public:
    static inline const QString LOGIN_NAVIGATOR = QStringLiteral("loginNavigator");

    explicit NavigationController(QObject* parent = nullptr);
    ~NavigationController() override;

    // Written once by the main application: registers every listener.
    void setController(Nimbi* application) override;
    Nimbi* controller() const { return m_mainViewController; }

    bool locked() const { return m_locked; }

    // The view id of a screen (its getID(), a QML override included); empty
    // for a screen without one.
    static QString viewIdOf(const QObject* view);

signals:
    void lockedChanged();

protected:
    MenuBarItemVO* buildMenuBarItem(const QString& labelKey, const QString& iconId,
                                    bool hasCounter = false, int count = 0,
                                    double scale = 60) override;
    void onLogin() override;
    void onLogoff() override;
    void displayErrorPopup() override;

private:
    // Event handlers on the application object.
    void onViewActivated(events::Event& event);
    void _back(events::Event& event);
    void _backFromExpeSearch(events::Event& event);
    void _backFromResultExpe(events::Event& event);
    void _goToDetail(events::Event& event);
    void _gotoExpeSearch(events::Event& event);
    void _gotoExpeResult(events::Event& event);
    void _goToSuiviExpeNotif(events::Event& event);
    void _goToExpeResultNotif(events::Event& event);
    void _goToInfoProNotif(events::Event& event);
    void _goToSuiviExpe(events::Event& event);
    void _goToInfoReseau(events::Event& event);
    void _goToInfoDesti(events::Event& event);
    void _goToInfoPro(events::Event& event);
    void _displaySettings(events::Event& event);
    void _displayTutorial(events::Event& event);
    // On the tutorial overlay.
    void _hideTutorial(events::Event& event);
    void _prevTutorial(events::Event& event);
    void _nextTutorial(events::Event& event);
    // On the menu: the user picked another item.
    void itemChanged();

    using Release = std::function<void()>;
    void _disableUI(bool lock = true);
    // Locks and runs the navigation. An action that returns false has ended;
    // one that returns true calls `release` when it ends. Either way the lock
    // goes when no screen became active meanwhile.
    void navigate(const std::function<bool(const Release&)>& action);
    // The screen pushed, or null.
    ui::View* push(const QString& className, const QVariant& data = {});
    void pushLocked(const QString& className, const QVariant& data = {});
    // A new record of the class of the one `data` holds, with the same fields (every
    // readable and writable property); null when `data` holds no object.
    static std::unique_ptr<QObject> copyOfRecord(const QVariant& data);
    void popOne();
    void selectByLabel(const QString& labelKey);
    void pageTutorial(int step);
    void showInvalidSession(ui::View* loginView);
    void selectTab(int tabIndex);
    void setMenuSelection(int menuIndex);

    QPointer<Nimbi> m_mainViewController;
    bool m_locked = false;
    quint64 m_lockSerial = 0;
    quint64 m_activations = 0;
    QPointer<QQuickItem> m_tutoView;
    QMetaObject::Connection m_menuConnection;
};

}  // namespace nimbi::shell
