/*
 * Turns the events that screens dispatch on the application object into pushes, pops and tab
 * changes, and keeps the menu and tutorial overlay connected as they are replaced. setController()
 * must come first: it stores the application object the handlers use and registers them. Changes
 * made through navigate() lock the UI until a DISPLAY_VIEW event reports an active screen, or
 * until the release callback finds that none came. Both paths share the lock serial and the
 * activation count, which tell a late release whether it still applies.
 */
#include "shell/NavigationController.h"

#include "platform/events/EventDispatcher.h"
#include "platform/i18n/ResourceManager.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/ButtonBarHost.h"
#include "platform/ui/TabbedNavigator.h"
#include "platform/ui/View.h"
#include "shell/AppEvents.h"
#include "shell/Nimbi.h"
#include "shell/ViewNavigatorCustom.h"
#include "shell/application/MenuBarItemVO.h"
#include "shell/events/NavigationEvent.h"
#include "shell/theme/NimbiIconFactory.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlEngine>

#include <memory>

namespace nimbi::shell {

using events::Event;
using events::EventDispatcher;

namespace {

// Navigation requests that screens dispatch on the application object, by the
// names the screens take from AppEvents.
const QString BACK_FROM_SEARCH_EXPE = AppEvents::backFromSearchExpe();
const QString BACK_FROM_RESULT_EXPE = AppEvents::backFromResultExpe();
const QString DETAIL_ANO = AppEvents::detailAno();
const QString GOTO_SEARCH = AppEvents::gotoSearch();
const QString GOTO_SUIVI_EXPE = AppEvents::goToSuiviExpe();
const QString GOTO_INFO_RESEAU = AppEvents::goToInfoReseau();
const QString GOTO_INFO_DESTI = AppEvents::goToInfoDesti();
const QString GOTO_INFO_PRO = AppEvents::goToInfoPro();
// On the tutorial overlay.
const QString QUIT_TUTO = QStringLiteral("quitTuto");
const QString PREV_TUTO = QStringLiteral("prevTuto");
const QString NEXT_TUTO = QStringLiteral("nextTuto");

}  // namespace

NavigationController::NavigationController(QObject* parent)
    : AbstractNavigationController(parent) {}

NavigationController::~NavigationController() {
    // The pointer is null when setController() was never given an application, and then there is
    // nothing to remove.
    if (m_mainViewController) EventDispatcher::removeAllEventListeners(m_mainViewController);
}

// Calls getID() through the meta-object, so a method declared in QML is found as well as a C++
// one. The return argument must match the declared type: an untyped QML function returns a
// QVariant, one annotated as string a QString, hence the two branches. A null view, a missing
// getID() or another return type gives an empty string.
QString NavigationController::viewIdOf(const QObject* view) {
    if (!view) return {};
    // QMetaMethod::invoke() takes a non-const object.
    auto* self = const_cast<QObject*>(view);
    const QMetaObject* mo = view->metaObject();
    const int index = mo->indexOfMethod("getID()");
    if (index < 0) return {};
    const QMetaMethod method = mo->method(index);
    if (method.returnMetaType() == QMetaType::fromType<QVariant>()) {
        QVariant id;
        method.invoke(self, Qt::DirectConnection, Q_RETURN_ARG(QVariant, id));
        return id.toString();
    }
    if (method.returnMetaType() == QMetaType::fromType<QString>()) {
        QString id;
        method.invoke(self, Qt::DirectConnection, Q_RETURN_ARG(QString, id));
        return id;
    }
    return {};
}

// Only the first non-null application is taken. A later call returns before it registers anything,
// so no handler is added twice.
void NavigationController::setController(Nimbi* application) {
    if (m_mainViewController || !application) return;
    m_mainViewController = application;
    using C = NavigationController;
    Nimbi* app = application;
    EventDispatcher::addEventListener(app, NavigationEvent::DISPLAY_VIEW, this,
                                      &C::onViewActivated);
    EventDispatcher::addEventListener(app, NavigationEvent::BACK, this, &C::_back);
    EventDispatcher::addEventListener(app, BACK_FROM_SEARCH_EXPE, this, &C::_backFromExpeSearch);
    EventDispatcher::addEventListener(app, BACK_FROM_RESULT_EXPE, this, &C::_backFromResultExpe);
    EventDispatcher::addEventListener(app, DETAIL_ANO, this, &C::_goToDetail);
    EventDispatcher::addEventListener(app, GOTO_SEARCH, this, &C::_gotoExpeSearch);
    EventDispatcher::addEventListener(app, NavigationEvent::GOTO_EXPE_RESULT, this,
                                      &C::_gotoExpeResult);
    EventDispatcher::addEventListener(app, NavigationEvent::GOTO_SUIVI_EXPE_NOTIF, this,
                                      &C::_goToSuiviExpeNotif);
    EventDispatcher::addEventListener(app, NavigationEvent::GOTO_EXPE_RESULT_NOTIF, this,
                                      &C::_goToExpeResultNotif);
    EventDispatcher::addEventListener(app, NavigationEvent::GOTO_INFO_PRO_EXPE_NOTIF, this,
                                      &C::_goToInfoProNotif);
    EventDispatcher::addEventListener(app, GOTO_SUIVI_EXPE, this, &C::_goToSuiviExpe);
    EventDispatcher::addEventListener(app, GOTO_INFO_RESEAU, this, &C::_goToInfoReseau);
    EventDispatcher::addEventListener(app, GOTO_INFO_DESTI, this, &C::_goToInfoDesti);
    EventDispatcher::addEventListener(app, GOTO_INFO_PRO, this, &C::_goToInfoPro);
    EventDispatcher::addEventListener(app, NavigationEvent::SETTINGS, this, &C::_displaySettings);
    EventDispatcher::addEventListener(app, NavigationEvent::TUTORIAL, this, &C::_displayTutorial);

    // The frame may give the overlay and the menu after this.
    auto attachTutorial = [this] {
        QQuickItem* overlay = m_mainViewController ? m_mainViewController->tutoView() : nullptr;
        // The signal may come with the overlay already attached; returning here keeps its
        // listeners as they are.
        if (overlay == m_tutoView) return;
        // The old overlay loses its listeners before the new one gets them, so that an overlay no
        // longer in use cannot page or hide the tutorial.
        if (m_tutoView) EventDispatcher::removeAllEventListeners(m_tutoView);
        m_tutoView = overlay;
        if (!overlay) return;
        // "quitTuto" from the overlay or from a page inside it; "prevTuto" and
        // "nextTuto" only on their way down to a page, so one swipe pages once.
        EventDispatcher::addEventListener(overlay, QUIT_TUTO, this, &C::_hideTutorial, false);
        EventDispatcher::addEventListener(overlay, QUIT_TUTO, this, &C::_hideTutorial, true);
        EventDispatcher::addEventListener(overlay, PREV_TUTO, this, &C::_prevTutorial, true);
        EventDispatcher::addEventListener(overlay, NEXT_TUTO, this, &C::_nextTutorial, true);
    };
    auto attachMenu = [this] {
        // Without this, each menuChanged would leave the former connection in place, and a
        // replaced menu could still switch tabs.
        disconnect(m_menuConnection);
        ui::ButtonBarHost* menu = m_mainViewController ? m_mainViewController->menu() : nullptr;
        if (!menu) return;
        m_menuConnection = connect(menu, &ui::ButtonBarHost::change, this, &C::itemChanged);
        menu->setDataProvider(buttonBarDataProvider());
    };
    connect(app, &Nimbi::tutoViewChanged, this, attachTutorial);
    connect(app, &Nimbi::menuChanged, this, attachMenu);
    // Passes a rebuilt item list on to the menu. When there is no menu yet, nothing is lost:
    // attachMenu reads the current list once one arrives.
    connect(this, &AbstractNavigationController::buttonBarDataProviderChanged, this, [this] {
        if (m_mainViewController && m_mainViewController->menu())
            m_mainViewController->menu()->setDataProvider(buttonBarDataProvider());
    });
    // Both run once by hand, because an overlay or a menu set before this call sends no further
    // signal.
    attachTutorial();
    attachMenu();
}

// --- locking

void NavigationController::_disableUI(bool lock) {
    // Sets or lifts the lock on the active view, the action bars and the menu. A view takes part
    // only if it declares an isWaiting property; setting it unchecked would merely create a
    // dynamic property on the others.
    if (!m_mainViewController) return;
    ui::TabbedNavigator* tabs = m_mainViewController->tabbedNavigator();
    if (ui::View* view = tabs->activeView())
        if (view->metaObject()->indexOfProperty("isWaiting") >= 0)
            view->setProperty("isWaiting", lock);
    if (lock) {
        if (ui::ViewNavigator* navigator = tabs->selectedNavigator())
            navigator->actionBar()->setEnabled(false);
    } else {
        // Every tab's bar: the lock may have been taken on another tab.
        for (int i = 0; i < tabs->length(); ++i)
            if (ui::ViewNavigator* navigator = tabs->navigatorAt(i))
                navigator->actionBar()->setEnabled(true);
    }
    // The menu stops taking pointer input without being greyed out, where
    // its skin host can do that.
    if (ui::ButtonBarHost* menu = m_mainViewController->menu()) {
        if (menu->metaObject()->indexOfProperty("inputEnabled") >= 0)
            menu->setProperty("inputEnabled", !lock);
        else
            menu->setEnabled(!lock);
    }
    // The signal goes out only on a real change. The controls above are set again even when the
    // state is the same, since the active view or tab may differ from last time.
    if (m_locked != lock) {
        m_locked = lock;
        emit lockedChanged();
    }
}

// Locks the UI, runs the action and sees to it that the lock ends. The action returns false when
// it has finished, and release is called at once; it returns true when it has handed release on to
// be called later. Example: the count is 4 before a push. If DISPLAY_VIEW arrives during it, the
// count is 5 and release does nothing, as onViewActivated() has already unlocked. If the push
// fails, the count is still 4 and release unlocks.
void NavigationController::navigate(const std::function<bool(const Release&)>& action) {
    _disableUI(true);
    // If lock 8 is taken before the release of lock 7 is called, that release finds 8 in
    // m_lockSerial and leaves the UI to the later navigation.
    const quint64 serial = ++m_lockSerial;
    // Must be read before the action runs, since the action itself may bring up a screen and raise
    // the count.
    const quint64 before = m_activations;
    // Unlocks when no screen became active since this lock and no later lock
    // took over.
    QPointer<NavigationController> self(this);
    // A release kept for later may outlive the controller; the guarded pointer is then null and
    // nothing is touched. A second call does no harm either, because m_locked is already false.
    const Release release = [self, serial, before] {
        if (self && self->m_locked && self->m_lockSerial == serial && self->m_activations == before)
            self->_disableUI(false);
    };
    const bool later = action(release);
    if (!later) release();
}

// Puts the screen registered under this name on the selected tab. Null comes back both when the
// name or the navigator is missing and when pushView() cannot make the view, so a caller that uses
// the result must check it.
ui::View* NavigationController::push(const QString& className, const QVariant& data) {
    ui::ViewNavigator* navigator = m_mainViewController->tabbedNavigator()->selectedNavigator();
    const QVariant screen = m_mainViewController->screen(className);
    if (!navigator || !screen.isValid()) {
        qCWarning(lcNavigation).noquote() << "No screen" << className << "to show";
        return nullptr;
    }
    return navigator->pushView(screen, data);
}

// --- the application's events

void NavigationController::onViewActivated(Event& event) {
    // Counted first, so that the release of the navigation behind this screen sees a changed
    // number and leaves the unlocking to the end of this method.
    ++m_activations;
    setCurrentViewID(NavigationEvent::viewIdOf(event));
    // Reads the id stored just above. The notice of a lost session thus waits until the sign-in
    // screen is the active one.
    if (currentViewID() == LOGIN_VIEW && invalidSession())
        showInvalidSession(m_mainViewController->activeView());
    // An activated screen lifts the lock whichever navigate() took it; no serial is compared here.
    _disableUI(false);
}

// The flag is cleared before the view is told, so the notice is given once per lost session. It is
// cleared even when the view has no invalidSession() method.
void NavigationController::showInvalidSession(ui::View* loginView) {
    setInvalidSession(false);
    if (loginView && loginView->metaObject()->indexOfMethod("invalidSession()") >= 0)
        QMetaObject::invokeMethod(loginView, "invalidSession", Qt::DirectConnection);
}

// Goes straight to the tab's first screen, where popOne() takes a single step, and does so without
// a lock.
void NavigationController::_back(Event&) {
    if (!m_mainViewController) return;
    if (ui::ViewNavigator* navigator = m_mainViewController->tabbedNavigator()->selectedNavigator())
        navigator->popToFirstView();
}

// With only one screen on the stack nothing is popped and no screen becomes active; the release at
// the end of navigate() then lifts the lock.
void NavigationController::popOne() {
    navigate([this](const Release&) {
        ui::ViewNavigator* navigator = m_mainViewController->tabbedNavigator()->selectedNavigator();
        // A tab never loses its first screen.
        if (navigator && navigator->length() > 1) navigator->popView();
        return false;
    });
}

void NavigationController::_backFromExpeSearch(Event&) {
    popOne();
}

void NavigationController::_backFromResultExpe(Event&) {
    popOne();
}

// Builds another object of the record's class and fills it through the meta-object. The result is
// null when the data holds no QObject, or when the class has no invokable constructor that takes
// no arguments, which newInstance() needs. The copy is shallow: a property that holds a pointer
// leads to the same object as in the record.
std::unique_ptr<QObject> NavigationController::copyOfRecord(const QVariant& data) {
    QObject* record = data.value<QObject*>();
    if (!record) return {};
    const QMetaObject* meta = record->metaObject();
    std::unique_ptr<QObject> copy(meta->newInstance());
    if (!copy) return {};
    // Every field the record can be given back, inherited ones included.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        // The loop starts past QObject's own properties, so objectName is not copied. A read-only
        // property keeps the value the constructor gave it.
        const QMetaProperty p = meta->property(i);
        if (p.isReadable() && p.isWritable()) p.write(copy.get(), p.read(record));
    }
    // Keeps the QML garbage collector from deleting the copy; its life is governed by the
    // unique_ptr and, later, by its parent.
    QQmlEngine::setObjectOwnership(copy.get(), QQmlEngine::CppOwnership);
    return copy;
}

// The push is complete when the action returns, so false lets navigate() call release at once, and
// a screen that could not be made does not leave the UI locked.
void NavigationController::pushLocked(const QString& className, const QVariant& data) {
    navigate([this, className, data](const Release&) {
        push(className, data);
        return false;
    });
}

void NavigationController::_goToDetail(Event& event) {
    // The row's record belongs to its list, which the next refresh replaces and frees
    // while the detail may still show it: the screen gets a copy of its own, which goes
    // with the screen.
    const QVariant data = event.field(QStringLiteral("data"));
    // std::function needs a copyable callable, which a lambda holding a unique_ptr is not; the
    // shared_ptr around it makes the capture copyable.
    auto copy = std::make_shared<std::unique_ptr<QObject>>(copyOfRecord(data));
    navigate([this, data, copy](const Release&) {
        // Null when the data held no record or the record could not be copied; the screen is then
        // given the data as it came.
        QObject* shown = copy->get();
        ui::View* view =
            push(QStringLiteral("InfoAnomalie"), shown ? QVariant::fromValue(shown) : data);
        // On success the view becomes the parent and deletes the copy along with itself. If the
        // push failed, the unique_ptr keeps the copy and frees it once the last shared_ptr goes.
        if (view && shown) copy->release()->setParent(view);
        return false;
    });
}

void NavigationController::_gotoExpeSearch(Event&) {
    pushLocked(QStringLiteral("SearchFormExpe"));
}

void NavigationController::_gotoExpeResult(Event&) {
    pushLocked(QStringLiteral("ExpeResult"));
}

void NavigationController::_goToSuiviExpeNotif(Event&) {
    pushLocked(QStringLiteral("SuiviExpeNotif"));
}

void NavigationController::_goToExpeResultNotif(Event&) {
    pushLocked(QStringLiteral("ExpeResultNotif"));
}

void NavigationController::_goToInfoProNotif(Event&) {
    pushLocked(QStringLiteral("InfoProNotif"));
}

// This and the next three handlers move to another tab through the menu, instead of pushing a
// screen on the current one.
void NavigationController::_goToSuiviExpe(Event&) {
    selectByLabel(QStringLiteral("HOME_MY_EXPEDITIONS"));
}

void NavigationController::_goToInfoReseau(Event&) {
    selectByLabel(QStringLiteral("HOME_INFO_NETWORK"));
}

void NavigationController::_goToInfoDesti(Event&) {
    selectByLabel(QStringLiteral("HOME_INFO_DESTI"));
}

void NavigationController::_goToInfoPro(Event&) {
    selectByLabel(QStringLiteral("HOME_INFO_PRO"));
}

// Finds a tab by way of the menu. buildMenuBarItem() stores translated text, so the key is
// translated too before the comparison, and the first item with that text wins. When none matches,
// the action returns false and the lock ends at once.
void NavigationController::selectByLabel(const QString& labelKey) {
    navigate([this, labelKey](const Release& release) {
        const QString text = i18n::ResourceManager::getInstance()->getString(labelKey);
        const QList<MenuBarItemVO*> items = menuItems();
        for (int i = 0; i < items.size(); ++i) {
            if (items[i]->label() != text) continue;
            // Hidden items are found too.
            setMenuSelection(i);
            // Menu positions and tab positions are numbered separately, so the index is converted.
            // Release travels with the request, and returning true stops navigate() from calling
            // it before the tab has changed.
            m_mainViewController->callLaterSelectedIndex(menuTabIndex(i), release);
            return true;
        }
        qCWarning(lcNavigation).noquote() << "No menu item carries the label of" << labelKey;
        return false;
    });
}

void NavigationController::_displaySettings(Event&) {
    if (m_mainViewController) m_mainViewController->displaySettings();
}

void NavigationController::_displayTutorial(Event&) {
    if (!m_mainViewController) return;
    m_mainViewController->setTutoVisible(true);
    if (QQuickItem* overlay = m_mainViewController->tutoView()) overlay->setVisible(true);
}

// Does not read the event, which lets onLogoff() call it directly with one made on the spot.
void NavigationController::_hideTutorial(Event&) {
    if (!m_mainViewController) return;
    if (QQuickItem* overlay = m_mainViewController->tutoView()) overlay->setVisible(false);
    m_mainViewController->setTutoVisible(false);
}

void NavigationController::_prevTutorial(Event& event) {
    // Only on the way down to a page: the overlay's own event is not paged.
    if (event.eventPhase() != Event::Capturing) return;
    pageTutorial(-1);
}

void NavigationController::_nextTutorial(Event& event) {
    if (event.eventPhase() != Event::Capturing) return;
    pageTutorial(+1);
}

// Walks the menu in the direction of step, +1 or -1, to the nearest visible item whose navigator
// has a tutorial, and selects both the item and its tab. Other items are skipped; if none
// qualifies, the selection stays as it was.
void NavigationController::pageTutorial(int step) {
    if (!m_mainViewController) return;
    ui::ButtonBarHost* menu = m_mainViewController->menu();
    const QList<MenuBarItemVO*> items = menuItems();
    const int m = int(items.size());
    if (!menu || m == 0) return;
    const int start = menu->selectedIndex();
    // With nothing selected the walk starts just outside the list, so that the first step lands on
    // an end: with 5 items, +1 goes from -1 to 0, and -1 goes from 5 to 4.
    int s = start < 0 ? (step > 0 ? -1 : m) : start;
    // One full turn of the menu at most.
    for (int n = 0; n < m; ++n) {
        // In C++ the remainder keeps the sign of the dividend, so m is added before the second
        // one: with 5 items, stepping back from 0 gives -1, then 4.
        s = ((s + step) % m + m) % m;
        const int tab = menuTabIndex(s);
        ViewNavigatorCustom* navigator = m_mainViewController->navigatorAt(tab);
        if (navigator && navigator->hasTuto() && items[s]->hasVisible()) {
            setMenuSelection(s);
            // Set directly, without navigate(), so paging takes no lock of its own.
            m_mainViewController->tabbedNavigator()->setSelectedIndex(tab);
            return;
        }
    }
}

// --- the menu

void NavigationController::itemChanged() {
    if (!m_mainViewController || !m_mainViewController->menu()) return;
    const int tab = menuTabIndex(m_mainViewController->menu()->selectedIndex());
    navigate([this, tab](const Release& release) {
        ui::TabbedNavigator* tabs = m_mainViewController->tabbedNavigator();
        // Taken while the tab being left is still the selected one. Choosing the tab already shown
        // leaves its stack alone, as the indexes are then equal.
        ui::ViewNavigator* leaving = tabs->selectedNavigator();
        // The tab left shows its first screen when the user comes back; the
        // first tab (sign-in and home) keeps its stack.
        if (leaving && leaving->objectName() != LOGIN_NAVIGATOR && tabs->selectedIndex() != tab &&
            leaving->length() > 1)
            leaving->popToFirstView();
        // A selection that maps to no tab ends here: the current tab may have gone back to its
        // first screen, but it stays selected and the lock is lifted at once.
        if (tab < 0) return false;
        m_mainViewController->callLaterSelectedIndex(tab, release);
        return true;
    });
}

void NavigationController::setMenuSelection(int menuIndex) {
    if (ui::ButtonBarHost* menu = m_mainViewController ? m_mainViewController->menu() : nullptr)
        menu->setSelectedIndex(menuIndex);
}

// Starts from the tab and moves the menu after it, the reverse of selectByLabel(), and takes no
// lock. The application object must be set; onLogin() and onLogoff() check that before they call.
void NavigationController::selectTab(int tabIndex) {
    m_mainViewController->tabbedNavigator()->setSelectedIndex(tabIndex);
    setMenuSelection(tabMenuIndex(tabIndex));
}

// --- hooks of the base

MenuBarItemVO* NavigationController::buildMenuBarItem(const QString& labelKey,
                                                      const QString& iconId, bool hasCounter,
                                                      int count, double scale) {
    // The controller is the parent, so an item not deleted sooner goes with it.
    auto* item = new MenuBarItemVO(this);
    item->setLabel(i18n::ResourceManager::getInstance()->getString(labelKey));
    // The white icon of every brand; no selected icon.
    item->setIcon(NimbiIconFactory::getInstance()->getMobileIcon(iconId));
    item->setHasCounter(hasCounter);
    item->setPercentScale(scale);
    // Without a counter the count passed in is ignored.
    if (hasCounter) item->setCount(QString::number(count));
    return item;
}

void NavigationController::onLogin() {
    // The item list is refreshed even when no application is set; the steps after it need one.
    refreshButtonBarDataProvider();
    if (!m_mainViewController) return;
    ViewNavigatorCustom* first = m_mainViewController->loginNavigator();
    // Screens left over from a lost session go; home comes over the sign-in screen.
    if (first->length() > 1) first->popToFirstView();
    selectTab(0);
    const QVariant screen = m_mainViewController->screen(QStringLiteral("WelcomeView"));
    if (!screen.isValid()) {
        qCWarning(lcNavigation) << "No home screen to show";
        return;
    }
    // Goes to the login navigator explicitly, whereas push() would take whichever tab is selected.
    first->pushView(screen);
}

void NavigationController::onLogoff() {
    if (!m_mainViewController) return;
    navigate([this](const Release&) {
        // Whatever tab the user was on: the first tab, with a new sign-in
        // screen that holds nothing typed before, filled only from what the
        // device remembers. Every other tab goes back to its first screen, so
        // that the next user finds no search form or result of this one.
        if (m_mainViewController->tutoVisible()) {
            // Handed straight to the handler and not dispatched, so no other listener hears it.
            Event quit(QUIT_TUTO);
            _hideTutorial(quit);
        }
        // Starts at 1 because the first tab's stack is dealt with separately below.
        for (int tab = 1; tab < Nimbi::TAB_COUNT; ++tab)
            if (ViewNavigatorCustom* navigator = m_mainViewController->navigatorAt(tab))
                if (navigator->length() > 1) navigator->popToFirstView();
        ViewNavigatorCustom* first = m_mainViewController->loginNavigator();
        const QVariant screen = m_mainViewController->screen(QStringLiteral("LoginView"));
        // An invalid screen never reaches resetToView(), which itself returns null when the view
        // cannot be made. In both cases the navigator is told to go back to its first screen
        // instead.
        if (!screen.isValid() || !first->resetToView(screen)) first->popToFirstView();
        // Comes after the stacks have been reset, so that the first tab does not come up with a
        // screen of the session just ended.
        selectTab(0);
        return false;
    });
}

void NavigationController::displayErrorPopup() {
    if (m_mainViewController) m_mainViewController->openServerErrorPopup();
}

}  // namespace nimbi::shell
