// The navigation controller on a real main application object and container:
// navigation events dispatched on the application, application messages and
// remote faults given to the handlers, screens made from components.
#include "app/NavigationConfig.h"
#include "domain/messages/ApplicationMessage.h"
#include "domain/messages/UserServiceMessage.h"
#include "domain/model/Expedition.h"
#include "domain/model/user/UserSession.h"
#include "platform/container/Configuration.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "platform/remoting/Fault.h"
#include "platform/runtime/AppSettings.h"
#include "platform/runtime/Platform.h"
#include "platform/ui/ButtonBarHost.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TabbedNavigator.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/View.h"
#include "shell/NavigationController.h"
#include "shell/Nimbi.h"
#include "shell/ViewNavigatorCustom.h"
#include "shell/application/MenuBarItemVO.h"
#include "shell/events/NavigationEvent.h"
#include "shell/nimbiutils/UserInfos.h"
#include "shell/views/pms/WelcomePM.h"
#include "support/ChannelFault.h"
#include "support/TestView.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace nimbi;
using shell::NavigationController;
using shell::NavigationEvent;
using A = domain::ApplicationMessage;

// The session holder and the navigation objects, nothing else.
class SessionOnly : public container::Configuration {
public:
    // The settings are not used; the parameter is there because init builds TestConfig from them.
    explicit SessionOnly(const runtime::AppSettings&) { object(new shell::UserInfos); }
};
using TestConfig = shell::WithNavigationObjects<SessionOnly>;

// A menu that can refuse pointer input without being disabled, as the app's does.
class InputMenu : public ui::ButtonBarHost {
    Q_OBJECT
    Q_PROPERTY(bool inputEnabled MEMBER inputEnabled)
public:
    using ui::ButtonBarHost::ButtonBarHost;
    // The controller cannot know this class, so it has to set the value by its property name.
    // Renaming the property would leave the menu open to input while locked.
    bool inputEnabled = true;
};

// Each test starts signed out, on a newly built application. Input goes in as messages through the
// container, as events dispatched on the application, or as faults passed straight to the
// controller. Results are read from the tab navigators, the active screen, the menu and the two
// sets of counters, one in the controller and one in the home model.
class tst_NavigationController : public QObject {
    Q_OBJECT

    QQmlEngine* engine = nullptr;
    std::unique_ptr<shell::Nimbi> app;
    // The pointers from here to home are borrowed and end with the application: menu and tuto are
    // its children, page a child of tuto, and nav and home come from the application and its
    // container.
    InputMenu* menu = nullptr;
    QQuickItem* tuto = nullptr;
    QQuickItem* page = nullptr;
    NavigationController* nav = nullptr;
    shell::WelcomePM* home = nullptr;
    QList<QString> sent;  // selectors of the application messages seen
    QMap<QString, QQmlComponent*> screens;

    // Makes a screen from inline QML that is known by its id alone. The component is a child of
    // the engine and is freed with it. The "Test" import works because initTestCase registered the
    // type.
    QQmlComponent* screen(const QString& viewId) {
        auto* c = new QQmlComponent(engine, engine);
        c->setData(
            QStringLiteral("import Test 1.0\nTestView { viewId: \"%1\" }").arg(viewId).toUtf8(),
            QUrl());
        return c;
    }
    TestView* active() const { return qobject_cast<TestView*>(app->activeView()); }
    // Empty when no test screen is active, and also for the placeholder, whose id is empty.
    QString activeId() const { return active() ? active()->getID() : QString(); }
    void dispatch(const QSharedPointer<A>& m) { app->container()->dispatch(m); }
    void appEvent(const QString& type) { events::EventDispatcher::dispatchEvent(app.get(), type); }
    // The session is stored before the message goes out, so that those who handle it find it.
    // Passing false hides the info pro item.
    void signIn(bool directAno = true) {
        auto session = QSharedPointer<domain::UserSession>::create();
        session->setIsDirectAno(directAno);
        app->container()->get<shell::UserInfos>()->setCurrentUserSession(session);
        dispatch(A::newUserLoggedMessage({}));
    }
    shell::MenuBarItemVO* item(const QString& id) const { return nav->menuItemFor(id); }
    // Takes the code before the details, whereas the support function called here takes it last.
    // Both are strings, so a mix-up would compile.
    static QVariant channelFault(const QString& description, const QString& code,
                                 const QString& details) {
        return QVariant::fromValue(test::channelFault(description, details, code));
    }
    // The message is created at the moment of the call, so the request counts as made now. Tests
    // that need an older request keep a message and call the handler themselves.
    void fault(const QVariant& f) {
        nav->onUserLogoffError(f, domain::UserServiceMessage::newLogoffMessage({}));
    }

private slots:
    void initTestCase() {
        ui::registerQmlTypes();
        qmlRegisterType<TestView>("Test", 1, 0, "TestView");
        runtime::AppSettings::instance();
    }

    void init() {
        engine = new QQmlEngine;
        ui::setupEngine(engine);
        sent.clear();
        app = std::make_unique<shell::Nimbi>();
        // Objects made in C++ have no QML context. Without this the engine could not be found from
        // the application.
        QQmlEngine::setContextForObject(app.get(), engine->rootContext());
        const char* tabs[] = {"loginView", "suiviExpeView", "infoNetworkView", "infoDestiView",
                              "infoProView"};
        // The list follows the tab indexes used throughout: 0 sign-in, 1 shipments, 2 network, 3
        // consignee, 4 pro. Index 5, the integration tab, gets no first screen here.
        for (int i = 0; i < 5; ++i) app->navigatorAt(i)->setFirstView(screen(tabs[i]));
        // The keys are the names screens are asked for by, while the tests recognise a screen by
        // its id: SuiviExpeNotif shows up as "notifView".
        app->setScreens({{"LoginView", QVariant::fromValue<QObject*>(screen("loginView"))},
                         {"WelcomeView", QVariant::fromValue<QObject*>(screen("homeView"))},
                         {"SuiviExpeNotif", QVariant::fromValue<QObject*>(screen("notifView"))},
                         {"InfoAnomalie", QVariant::fromValue<QObject*>(screen("detailView"))},
                         {"PlaceholderView", QVariant::fromValue<QObject*>(screen(""))}});
        menu = new InputMenu(app.get());
        app->setMenu(menu);
        tuto = new QQuickItem(app.get());
        tuto->setVisible(false);
        // A child of the overlay, because paging events have to come from a page inside it and not
        // from the overlay itself.
        page = new QQuickItem(tuto);
        app->setTutoView(tuto);
        // Given as a factory, which has to be in place before componentComplete below: the
        // container is expected right after it.
        app->setConfiguration([]() -> std::unique_ptr<container::Configuration> {
            return std::make_unique<TestConfig>(runtime::AppSettings::instance());
        });
        // The application sits in a window just while it completes. It is taken out again before
        // this local window is destroyed at the end of init.
        QQuickWindow window;
        app->setParentItem(window.contentItem());
        // The QML engine makes these two calls for objects it creates itself. Here they are made
        // by hand, in the same order, once the screens, menu, overlay and configuration are set.
        static_cast<QQmlParserStatus*>(app.get())->classBegin();
        static_cast<QQmlParserStatus*>(app.get())->componentComplete();
        app->setParentItem(nullptr);
        QVERIFY2(app->container(), qPrintable(app->startupError()));
        // The application returns a more general type. A null here means another controller was
        // configured, and the tests could not go on.
        nav = dynamic_cast<NavigationController*>(app->navigationController());
        QVERIFY(nav);
        home = app->container()->get<shell::WelcomePM>();
        // Records "type:viewID". Sign-off messages name no view, so they read
        // "application_userUnLogged:" with nothing after the colon. Count updates are not bound
        // and so do not show up in the list.
        app->container()->bindMessageHandler(
            nullptr, {A::USER_LOGGED, A::USER_UNLOGGED, A::RESET_COUNT_VIEW},
            [this](const QSharedPointer<A>& m) { sent << m->type() + ":" + m->viewID(); });
    }

    void cleanup() {
        // The application goes first, since its screens and components still belong to the engine.
        app.reset();
        delete engine;
        runtime::Platform::instance().clearOverrides();
    }

    // Only the sign-in tab holds a screen at start; another tab makes its
    // first screen (the placeholder on the integration tab) on its first visit.
    void startsOnTheSignInScreenWithAPlaceholderOnTheIntegrationTab() {
        QCOMPARE(app->tabbedNavigator()->selectedIndex(), 0);
        QCOMPARE(activeId(), QStringLiteral("loginView"));
        QCOMPARE(nav->currentViewID(), QStringLiteral("loginView"));
        // Starts at 1 because the sign-in tab has its screen already.
        for (int tab = 1; tab < shell::Nimbi::TAB_COUNT; ++tab)
            QCOMPARE(app->navigatorAt(tab)->length(), 0);
        QVERIFY(nav->buttonBarDataProvider().isEmpty());
        QVERIFY(!app->loginNavigator()->hasTuto() && app->expeNavigator()->hasTuto());
        // A visit makes the first screen of that tab alone; after the visit to tab 2 below, tab 1
        // is still empty.
        app->tabbedNavigator()->setSelectedIndex(5);
        QCOMPARE(app->fakeIntegNavigator()->length(), 1);
        QCOMPARE(app->activeView(), app->fakeIntegNavigator()->activeView());
        app->tabbedNavigator()->setSelectedIndex(2);
        QCOMPARE(activeId(), QStringLiteral("infoNetworkView"));
        QCOMPARE(app->infoReseauNavigator()->length(), 1);
        QCOMPARE(app->expeNavigator()->length(), 0);
    }

    // Both kinds of platform get the same number of items, the home item included.
    void signInHomeAndSignOff_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("items");
        QTest::newRow("mobile") << "AND 11,0" << 6;
        QTest::newRow("desktop") << "LNX 11,0" << 6;
    }
    void signInHomeAndSignOff() {
        QFETCH(QString, version);
        QFETCH(int, items);
        // Set before the sign-in, because the menu is filled then and is empty until that moment.
        runtime::Platform::instance().setVersionOverride(version);
        signIn();
        QCOMPARE(nav->buttonBarDataProvider().size(), items);
        QCOMPARE(menu->count(), items);
        QCOMPARE(activeId(), QStringLiteral("homeView"));
        // Home is pushed on top of the sign-in screen, which stays below it.
        QCOMPARE(app->loginNavigator()->length(), 2);

        // Signing off from another tab still ends on the first tab, on a new
        // sign-in screen (nothing typed before survives), every other tab back
        // at its first screen (the one shown and those hidden), and the session
        // goes.
        TestView* firstSignIn = qobject_cast<TestView*>(app->loginNavigator()->views().first());
        QVERIFY(firstSignIn);
        // Puts a second screen on both tabs. At the sign-off tab 2 is the one shown and tab 1 a
        // hidden one.
        for (int tab : {1, 2}) {
            app->tabbedNavigator()->setSelectedIndex(tab);
            appEvent(NavigationEvent::GOTO_SUIVI_EXPE_NOTIF);
            QCOMPARE(app->navigatorAt(tab)->length(), 2);
        }
        dispatch(A::newUserUnLoggedMessage({}));
        QCOMPARE(app->tabbedNavigator()->selectedIndex(), 0);
        QCOMPARE(activeId(), QStringLiteral("loginView"));
        QCOMPARE(app->loginNavigator()->length(), 1);
        for (int tab : {1, 2}) QCOMPARE(app->navigatorAt(tab)->length(), 1);
        // A comparison of addresses alone: the old screen may be gone by now and must not be used
        // through this pointer.
        QVERIFY(active() != firstSignIn);
        QVERIFY(!app->container()->get<shell::UserInfos>()->currentUserSession());
        QVERIFY(!nav->locked());

        // A second sign-off changes nothing.
        app->tabbedNavigator()->setSelectedIndex(3);
        dispatch(A::newUserUnLoggedMessage({}));
        QCOMPARE(app->tabbedNavigator()->selectedIndex(), 3);
    }

    void countersAndBadges() {
        runtime::Platform::instance().setVersionOverride("AND 11,0");
        signIn();
        // Counts for this area add up, 3 + 2 = 5, while the pro area below takes the last value as
        // its total, 2. The controller and the home model each keep their own count by the same
        // rule.
        for (int n : {3, 2}) dispatch(A::newUpdateCountViewMessage("infoDestiView", n, {}));
        for (int n : {3, 2}) dispatch(A::newUpdateCountViewMessage("infoProView", n, {}));
        QCOMPARE(item("infoDestiView")->count(), QStringLiteral("5"));
        QVERIFY(item("infoDestiView")->hasCounter());
        QCOMPARE(item("infoProView")->count(), QStringLiteral("2"));
        QCOMPARE(home->counter("infoDestiView"), 5);
        QCOMPARE(home->counter("infoProView"), 2);

        // Opening the area clears its counter, badge and tile.
        sent.clear();
        app->tabbedNavigator()->setSelectedIndex(3);
        // Comparing the whole list also shows that one reset was sent and no sign-in or sign-off
        // along with it.
        QCOMPARE(sent, QList<QString>{"application_resetCountView:infoDestiView"});
        QCOMPARE(nav->counter("infoDestiView"), 0);
        QVERIFY(!item("infoDestiView")->hasCounter());
        QCOMPARE(home->counter("infoDestiView"), 0);
        // While shown: the menu ignores its counts, the home tile keeps them.
        dispatch(A::newUpdateCountViewMessage("infoDestiView", 4, {}));
        // The two counts part here: the menu stays at 0 because the area is on display, while the
        // tile goes from 0 to 4.
        QCOMPARE(nav->counter("infoDestiView"), 0);
        QCOMPARE(home->counter("infoDestiView"), 4);
        // Info pro keeps its total when shown, and sends nothing.
        sent.clear();
        app->tabbedNavigator()->setSelectedIndex(4);
        QVERIFY(sent.isEmpty());
        QCOMPARE(item("infoProView")->count(), QStringLiteral("2"));

        // Any sign-off puts badges and tiles back to 0.
        app->tabbedNavigator()->setSelectedIndex(1);
        dispatch(A::newUpdateCountViewMessage("infoNetworkView", 7, {}));
        dispatch(A::newUserUnLoggedMessage({}));
        // The loop takes in areas that had no count as well; for them the sign-off must leave 0
        // too.
        for (const QString& id : shell::AbstractNavigationController::countedViews()) {
            QCOMPARE(nav->counter(id), 0);
            QCOMPARE(home->counter(id), 0);
            QVERIFY(!item(id)->hasCounter());
        }
    }

    void homeTilesSelectTheirTabTwoStepsLater() {
        runtime::Platform::instance().setVersionOverride("LNX 11,0");
        // Without the direct right the pro item is hidden, yet its home tile event must still
        // reach it.
        signIn(false);
        appEvent("goToInfoPro");  // found although hidden
        QVERIFY(nav->locked());
        // Locked: the menu takes no pointer input but is not greyed out.
        QVERIFY(!menu->inputEnabled);
        QVERIFY(menu->isEnabled());
        QCOMPARE(menu->selectedIndex(), 4);  // the desktop menu has its home item too
        // The menu has moved at once but the tab has not: the change goes through the event loop,
        // and the lock covers the time between.
        QCOMPARE(app->tabbedNavigator()->selectedIndex(), 0);
        QTRY_COMPARE(app->tabbedNavigator()->selectedIndex(), 4);
        // The lock ends with the tab change, and the menu takes input again.
        QVERIFY(!nav->locked());
        QVERIFY(menu->inputEnabled);
        QCOMPARE(nav->currentViewID(), QStringLiteral("infoProView"));
    }

    void aLabelNoItemCarriesUnlocks() {
        // Before any sign-in the menu has no items.
        appEvent("goToSuiviExpe");
        // With no item to select there is no later step to end the lock, so it has to be released
        // on the spot, or the menu would stay closed to input.
        QVERIFY(!nav->locked());
        QCOMPARE(app->tabbedNavigator()->selectedIndex(), 0);
    }

    void menuPicksMapToTabsAndStacksStayBounded() {
        runtime::Platform::instance().setVersionOverride("LNX 11,0");
        signIn();
        // Several rounds, because one alone would not show screens piling up on a tab.
        for (int round = 0; round < 3; ++round) {
            menu->setSelectedIndex(1);  // my shipments: menu index = tab index
            // Setting the index does not navigate by itself; "change" is what a pick by the user
            // sends.
            QMetaObject::invokeMethod(menu, "change");
            QTRY_COMPARE(app->tabbedNavigator()->selectedIndex(), 1);
            appEvent(NavigationEvent::GOTO_SUIVI_EXPE_NOTIF);
            QCOMPARE(activeId(), QStringLiteral("notifView"));
            menu->setSelectedIndex(3);  // consignee notices
            QMetaObject::invokeMethod(menu, "change");
            QTRY_COMPARE(app->tabbedNavigator()->selectedIndex(), 3);
            // Leaving the tab by a menu pick has popped the notification screen pushed above, so
            // the next round starts from one screen again.
            QCOMPARE(app->expeNavigator()->length(), 1);
        }
        // The sign-in tab keeps its two screens, sign-in and home, as no round touched it.
        QCOMPARE(app->loginNavigator()->length(), 2);
        QVERIFY(!nav->locked());
        // A pop on a tab at its first screen keeps the screen and unlocks.
        appEvent("backFromSearchExpe");
        QCOMPARE(app->infoDestiNavigator()->length(), 1);
        QVERIFY(!nav->locked());
    }

    // The anomaly detail shows a shipment of a list that a refresh replaces
    // and frees: the screen holds a copy of its own, which goes with it.
    void anomalyDetailHoldsItsOwnShipment() {
        signIn();
        // This pointer is the one owner, as the list would be, so resetting it below really frees
        // the record.
        auto record = QSharedPointer<domain::Expedition>::create();
        record->setRecepisse(QStringLiteral("R-9"));
        record->setAdress1DA(QStringLiteral("1 rue du Port"));
        events::Event detail(QStringLiteral("DETAIL_ANO"));
        // The event carries a bare pointer, which says nothing about how long the shipment lives.
        detail.setField(QStringLiteral("data"), QVariant::fromValue<QObject*>(record.get()));
        events::EventDispatcher::dispatchEvent(app.get(), detail);
        QCOMPARE(activeId(), QStringLiteral("detailView"));
        // A QPointer turns null when its object is destroyed, which is how the end of the copy is
        // noticed below.
        QPointer<QObject> shown = active()->viewData().value<QObject*>();
        QVERIFY(shown);
        QVERIFY(shown != record.get());
        record.reset();  // the refresh
        auto* copy = qobject_cast<domain::Expedition*>(shown.data());
        QVERIFY(copy);
        // Read after the original is gone: a screen that had kept the record itself would now hold
        // a dead pointer.
        QCOMPARE(copy->recepisse(), QStringLiteral("R-9"));
        QCOMPARE(copy->adress1DA(), QStringLiteral("1 rue du Port"));
        appEvent("backFromSearchExpe");
        // Objects given to deleteLater wait for the event loop to come back to them, so their
        // deletion is forced here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!shown);
    }

    // The home model keeps the tiles of the home screen on display only: a
    // tile gone with its screen is no longer handed out nor written to.
    void homeTileGoneTakesNoCounter() {
        // A bare object will do as a tile: the count is written to it as a property, in text form.
        auto* tile = new QObject;
        home->setButtonHome({{QStringLiteral("infoDestiView"), QVariant::fromValue(tile)}});
        dispatch(A::newUpdateCountViewMessage("infoDestiView", 2, {}));
        QCOMPARE(tile->property("count").toString(), QStringLiteral("2"));
        // The model is not told. It has to notice by itself, before the next count would be
        // written to freed memory.
        delete tile;
        QVERIFY(home->buttonHome().isEmpty());
        dispatch(A::newUpdateCountViewMessage("infoDestiView", 3, {}));
        // The total goes on without the tile, 2 + 3 = 5, and is there when the home screen is
        // built again.
        QCOMPARE(home->counter(QStringLiteral("infoDestiView")), 5);
    }

    void lostSessionSignsOffOnce() {
        signIn();
        // A second reference, as a request under way would have; it keeps the record alive after
        // the session holder lets go of it.
        const QSharedPointer<domain::UserSession> held =
            app->container()->get<shell::UserInfos>()->currentUserSession();
        held->setMotDePasse(QStringLiteral("pw"));
        held->setVelmarPassword(QStringLiteral("pw2"));
        app->tabbedNavigator()->setSelectedIndex(3);
        dispatch(A::newUpdateCountViewMessage("infoNetworkView", 2, {}));
        // Requests made before the session was lost, failing after it.
        const auto before = domain::UserServiceMessage::newLogoffMessage({});
        // It takes a 502 together with "jsessionid" in the detail to mean a lost session; each
        // further case below changes one part of this.
        const QVariant lost = channelFault("HTTP: Status 502", "NetConnection.Call.Failed",
                                           "http://h/nimbi/messagebroker/amf;jsessionid=S1");
        sent.clear();
        fault(lost);
        // Signed off here, without a sign-off call: a new sign-in screen on the
        // first tab, which shows the notice; counters and session gone.
        QCOMPARE(sent.count(QStringLiteral("application_userUnLogged:")), 1);
        QVERIFY(!nav->isSignedIn());
        QCOMPARE(app->tabbedNavigator()->selectedIndex(), 0);
        QCOMPARE(activeId(), QStringLiteral("loginView"));
        QCOMPARE(app->loginNavigator()->length(), 1);
        // The sign-in screen is new, so its count starts at 0. One call means the notice was shown
        // once, and the flag checked next has been used up by it.
        QCOMPARE(active()->invalidSessionCalls, 1);
        QVERIFY(!nav->invalidSession());
        QCOMPARE(home->counter("infoNetworkView"), 0);
        QVERIFY(!app->container()->get<shell::UserInfos>()->currentUserSession());
        // A request still holding the record finds no password in it.
        QVERIFY(held->motDePasse().isEmpty() && held->velmarPassword().isEmpty());
        // The faults of requests made before: dropped, 502 and 503 alike.
        nav->onUserLogoffError(lost, before);
        // What matters is when the request was made. A 503 of a request made after the sign-off
        // does open the pop-up, as the next test shows.
        nav->onUserLogoffError(
            channelFault("HTTP: Status 503", "NetConnection.Call.Failed", "http://h/amf"), before);
        QCOMPARE(active()->invalidSessionCalls, 1);
        QVERIFY(!app->serverErrorPopupOpen());
        QCOMPARE(sent.count(QStringLiteral("application_userUnLogged:")), 1);
        // Without "jsessionid" the rule does not apply.
        signIn();
        sent.clear();
        fault(channelFault("HTTP: Status 502", "NetConnection.Call.Failed", "http://h/amf"));
        // The session stays open and home stays on display, since a 502 alone does not end it.
        QVERIFY(sent.isEmpty());
        QCOMPARE(activeId(), QStringLiteral("homeView"));
    }

    void unavailableServerSignsOffWithThePopUp() {
        signIn();
        // Away from the first tab, so that the return to it can be seen.
        app->tabbedNavigator()->setSelectedIndex(2);
        dispatch(A::newUpdateCountViewMessage("infoDestiView", 2, {}));
        sent.clear();
        fault(channelFault("HTTP: Status 503", "NetConnection.Call.Failed",
                           "http://h/amf;jsessionid=SECRET"));
        QVERIFY(sent.contains(QStringLiteral("application_userUnLogged:")));
        QCOMPARE(app->tabbedNavigator()->selectedIndex(), 0);
        QCOMPARE(activeId(), QStringLiteral("loginView"));
        QVERIFY(app->serverErrorPopupOpen());
        // The text is the title, a blank line and the address with its session id masked; the
        // status number is not shown.
        QCOMPARE(app->txtError(),
                 QStringLiteral("Server not available\n\nhttp://h/amf;jsessionid=***"));
        QVERIFY(!app->txtError().contains("SECRET"));
        QCOMPARE(home->counter("infoDestiView"), 0);
        QVERIFY(!nav->locked());
        app->closeServerErrorPopup();
        QVERIFY(!app->serverErrorPopupOpen());
        // A further 503 while signed off opens the pop-up without a second sign-off.
        sent.clear();
        fault(channelFault("HTTP: Status 503", "NetConnection.Call.Failed", "http://h/amf"));
        // The user is signed off already, so the pop-up opens again with the new address but no
        // message goes out.
        QVERIFY(sent.isEmpty());
        QCOMPARE(app->txtError(), QStringLiteral("Server not available\n\nhttp://h/amf"));
    }

    void tutorialPagesSkipTabsWithoutAPage() {
        runtime::Platform::instance().setVersionOverride("AND 11,0");
        // Hides the pro tab, so that paging has a tab to pass over besides those without a
        // tutorial page.
        signIn(false);  // info pro hidden
        appEvent(NavigationEvent::TUTORIAL);
        QVERIFY(app->tutoVisible() && tuto->isVisible());
        menu->setSelectedIndex(3);
        app->tabbedNavigator()->setSelectedIndex(3);
        events::EventDispatcher::dispatchEvent(page, "nextTuto");
        // Paging wraps round: from 3 it passes the hidden 4, the integration tab 5 and the sign-in
        // tab 0 and lands on 1. Going back takes the same way in reverse.
        QCOMPARE(app->tabbedNavigator()->selectedIndex(), 1);
        // The menu has to follow the paging, or it would mark another area than the one explained.
        QCOMPARE(menu->selectedIndex(), 1);
        events::EventDispatcher::dispatchEvent(page, "prevTuto");
        QCOMPARE(app->tabbedNavigator()->selectedIndex(), 3);
        // The overlay's own paging event is not heard.
        events::EventDispatcher::dispatchEvent(tuto, "nextTuto");
        QCOMPARE(app->tabbedNavigator()->selectedIndex(), 3);
        events::EventDispatcher::dispatchEvent(page, "quitTuto", {}, true);
        // The application's flag and the overlay item are separate, so both are checked.
        QVERIFY(!app->tutoVisible() && !tuto->isVisible());
    }

    void homeModelNewsAndSignOffResult() {
        signIn();
        QVERIFY(!home->labelNews().isEmpty());  // the bundle's no-news text
        // Comes from the session, which signIn gives the direct right unless told otherwise.
        QVERIFY(home->isDirectAno());
        QObject tile;
        tile.setProperty("count", QString());
        home->setButtonHome({{"infoNetworkView", QVariant::fromValue<QObject*>(&tile)}});
        dispatch(A::newUpdateCountViewMessage("infoNetworkView", 3, {}));
        QCOMPARE(tile.property("count").toString(), QStringLiteral("3"));
        // Stands for the server's answer to a sign-off call. From here the home model clears its
        // tiles and announces the sign-off, and the controller returns to the sign-in screen.
        home->logoffResult(QStringLiteral("ok"), domain::UserServiceMessage::newLogoffMessage({}));
        // A tile without news carries an empty text, not "0".
        QCOMPARE(tile.property("count").toString(), QStringLiteral(""));
        QVERIFY(!app->container()->get<shell::UserInfos>()->currentUserSession());
        QVERIFY(sent.contains(QStringLiteral("application_userUnLogged:")));
        QCOMPARE(activeId(), QStringLiteral("loginView"));
        QVERIFY(!home->isRunningLogoff());
    }

    void settingsToggleTheActiveScreensPanel() {
        // No sign-in is needed: the event goes to whichever screen is active, here the sign-in
        // screen. A second event of the same type closes the panel again.
        appEvent(NavigationEvent::SETTINGS);
        QVERIFY(active()->settingsShown);
        appEvent(NavigationEvent::SETTINGS);
        QVERIFY(!active()->settingsShown);
    }
};

// The .moc include serves both classes with Q_OBJECT declared above, the menu and the test.
QTEST_MAIN(tst_NavigationController)
#include "tst_NavigationController.moc"
