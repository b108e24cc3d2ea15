// The base view in a scene, driven as a user would: device keys, swipes, the
// settings panel, pull-to-refresh, the scroller's top, stage removal and the
// desktop branch.

#include "support/SceneHelpers.h"

#include "components/ActionButton.h"
#include "components/ComponentsModule.h"
#include "components/NimbiView.h"
#include "components/PullDownToRefresh.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/Callout.h"
#include "platform/ui/KeyRouter.h"
#include "platform/ui/ViewNavigator.h"
#include "shell/theme/NimbiColorUtils.h"

#include <QKeyEvent>
#include <QQmlComponent>
#include <QSignalSpy>

using namespace nimbi;
using components::NimbiView;

// The application (root) hears the navigation events, as the frame would, and
// toggles the active screen's panel on "settings".
static const QByteArray SCENE = R"(
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Events
import Nimbi.Components
Item {
    id: app
    property var log
    function note(s) { log = (log || []).concat([s]) }
    property alias nav: navigator
    Component.onCompleted: {
        EventFlow.addEventListener(app, "NavigationEventDisplayView", (e) => app.note("display " + e.field("viewID")))
        EventFlow.addEventListener(app, "settings", (e) => navigator.activeView.displaySettingsMenu())
    }
    Component {
        id: listScreen
        NimbiView {
            id: screen
            objectName: "listScreen"
            hasRefresh: true
            settingsMenu: Component { SettingsMenu { objectName: "panel"; width: 200; height: 150 } }
            property Callout settingsMenuMobile: Callout { objectName: "callout"; width: 100; height: 50 }
            actionContent: [ SettingsButton { objectName: "gear" }, TutoButton { objectName: "tuto" },
                             SearchButton { objectName: "search" } ]
            function getID() { return "infoNetworkView" }
            function backKeyPressed(event) { app.note("back " + (event ? event.type : "none")) }
            function refreshData() { app.note("refresh") }
            function swipeToLeft() { app.note("left") }
            function swipeToBottom() { app.note("bottom") }
            ListView {
                id: list
                objectName: "list"
                model: 40
                delegate: Rectangle { width: ListView.view.width; height: 40; color: index % 2 ? "#eee" : "#fff" }
                Component.onCompleted: screen.scrollerContent = list
            }
        }
    }
    Component { id: plainScreen; NimbiView { objectName: "plainScreen" } }
    property Component plain: plainScreen
    property Component list: listScreen
    ViewNavigator { id: navigator; anchors.fill: parent }
})";

class TstNimbiView : public QObject {
    Q_OBJECT

    static QStringList take(QQuickItem* root) {
        const QStringList log = root->property("log").toStringList();
        root->setProperty("log", QVariantList());
        return log;
    }
    static void setMobile(bool mobile) {
        runtime::Platform::instance().setVersionOverride(mobile ? QStringLiteral("AND 13")
                                                                : QStringLiteral("LNX 12"));
    }
    static ui::ViewNavigator* nav(QQuickItem* root) {
        return root->property("nav").value<ui::ViewNavigator*>();
    }
    // The scene with the list screen pushed as its first view.
    static QQuickItem* start(test::Scene& scene) {
        QQuickItem* root = scene.load(SCENE);
        if (!root) return nullptr;
        nav(root)->pushView(root->property("list"));
        QTest::qWait(50);  // a frame: the action bar lays its buttons out
        return root;
    }
    // A slow vertical drag of the finger on the window (a pull, not a swipe).
    static void drag(QWindow* w, QPoint from, int dy, int steps = 20) {
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        for (int i = 1; i <= steps; ++i) QTest::mouseMove(w, from + QPoint(0, dy * i / steps), 50);
        QTest::mouseRelease(w, Qt::LeftButton, {}, from + QPoint(0, dy), 50);
    }

private slots:
    void initTestCase() { components::registerQmlTypes(); }
    void cleanup() { runtime::Platform::instance().clearOverrides(); }

    // BACK never reaches the platform and runs the hook on release; MENU does
    // nothing; a pop-up listening higher takes BACK first; only the active
    // screen listens.
    void deviceKeysOnMobile() {
        setMobile(true);
        test::Scene scene;
        QQuickItem* root = start(scene);
        QVERIFY(root);
        QCOMPARE(take(root), QStringList{"display infoNetworkView"});

        QKeyEvent down(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
        QVERIFY(QCoreApplication::sendEvent(&scene.view, &down) && down.isAccepted());
        QVERIFY(take(root).isEmpty());
        QVERIFY(QCoreApplication::sendEvent(&scene.view, &up) && up.isAccepted());
        QCOMPARE(take(root), QStringList{"back keyUp"});
        for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent menu(type, Qt::Key_Menu, Qt::NoModifier);
            QVERIFY(QCoreApplication::sendEvent(&scene.view, &menu) && menu.isAccepted());
        }
        QVERIFY(take(root).isEmpty());

        // An open list pop-up takes BACK at a higher priority and stops it.
        ui::KeyRouter* router = ui::KeyRouter::of(&scene.view);
        const quint64 popup = router->addListener(nullptr, 1, [](ui::DeviceKeyEvent& e) {
            e.stopPropagation();
            e.preventDefault();
        });
        QTest::keyClick(&scene.view, Qt::Key_Back);
        QVERIFY(take(root).isEmpty());
        router->removeListener(popup);

        // A covered screen no longer hears the keys; the one on top, whose hook
        // does nothing, still keeps BACK from the platform.
        auto* navigator = nav(root);
        QObject* plain = root->property("plain").value<QObject*>();
        navigator->pushView(QVariant::fromValue(plain));
        take(root);
        QKeyEvent up2(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
        QVERIFY(QCoreApplication::sendEvent(&scene.view, &up2) && up2.isAccepted());
        QVERIFY(take(root).isEmpty());
        QCOMPARE(router->listenerCount(), 1);
    }

    // A diagonal swipe runs two hooks, the horizontal one first; the base body
    // of a hook writes its name to the trace.
    void swipesRunHooks() {
        setMobile(true);
        test::Scene scene;
        QQuickItem* root = start(scene);
        take(root);
        QTest::mousePress(&scene.view, Qt::LeftButton, {}, QPoint(300, 200));
        QTest::mouseMove(&scene.view, QPoint(250, 250), 10);
        QTest::mouseMove(&scene.view, QPoint(200, 300), 10);
        QTest::mouseRelease(&scene.view, Qt::LeftButton, {}, QPoint(200, 300), 10);
        QCOMPARE(take(root), (QStringList{"left", "bottom"}));

        QTest::ignoreMessage(QtDebugMsg, "swipeToRight");
        QTest::mousePress(&scene.view, Qt::LeftButton, {}, QPoint(100, 400));
        QTest::mouseMove(&scene.view, QPoint(200, 405), 10);
        QTest::mouseRelease(&scene.view, Qt::LeftButton, {}, QPoint(250, 405), 10);
        QVERIFY(take(root).isEmpty());
    }

    // The gear shows the panel at the right edge, the panel's close control
    // hides it again; a screen without a panel ignores the toggle; search and
    // tutorial raise their own events, which change nothing.
    void settingsToggle() {
        setMobile(true);
        test::Scene scene;
        QQuickItem* root = start(scene);
        auto* view = nav(root)->activeView();
        auto* panel = scene.find<QQuickItem>("panel");
        QVERIFY(panel && !panel->isVisible());
        QCOMPARE(panel->parentItem(), view);
        QCOMPARE(panel->x() + panel->width(), view->width());

        auto* gear = scene.find<QQuickItem>("gear");
        QCOMPARE(gear->size(), QSizeF(20, 20));
        // A corner of the square, where the gear is transparent.
        QTest::mouseClick(&scene.view, Qt::LeftButton, {},
                          gear->mapToScene(QPointF(1, 1)).toPoint());
        QVERIFY(panel->isVisible());
        scene.click(panel->property("closeGroup").value<QQuickItem*>());
        QVERIFY(!panel->isVisible());
        scene.click(gear);
        scene.click(gear);
        QVERIFY(!panel->isVisible());

        bool heard = false;
        for (const char* name : {"search", "tuto"}) {
            QQuickItem* b = scene.find<QQuickItem>(name);
            const QString type = QString::fromLatin1(name) == "tuto" ? "tutorial" : "search";
            const auto id = events::EventDispatcher::addEventListener(
                b, type, nullptr, [&](events::Event& e) { heard = !e.bubbles(); });
            scene.click(b);
            QVERIFY(heard);
            heard = false;
            events::EventDispatcher::removeEventListener(id);
        }
        QVERIFY(!panel->isVisible());

        QObject* plain = root->property("plain").value<QObject*>();
        auto* bare = qobject_cast<NimbiView*>(nav(root)->pushView(QVariant::fromValue(plain)));
        QVERIFY(!bare->sm());
        bare->displaySettingsMenu();  // nothing to toggle
    }

    // On a phone an action button answers in a square as high as the bar,
    // centred on it, and shares the room with a close neighbour at the middle;
    // it is still drawn (and placed) as its 20 x 20 square. On the desktop
    // only the square answers.
    void actionButtonsAnswerAcrossTheBar_data() {
        QTest::addColumn<bool>("mobile");
        QTest::newRow("mobile") << true;
        QTest::newRow("desktop") << false;
    }
    void actionButtonsAnswerAcrossTheBar() {
        QFETCH(bool, mobile);
        setMobile(mobile);
        runtime::Platform::instance().setDensityOverride(240);
        test::Scene scene;
        QQuickItem* root = start(scene);
        QVERIFY(root);
        auto* tuto = scene.find<components::ActionButton>("tuto");
        auto* search = scene.find<components::ActionButton>("search");
        QVERIFY(tuto && search);
        QVERIFY(test::standsStill(search));
        QCOMPARE(search->size(), QSizeF(20, 20));
        ui::ActionBar* bar = nav(root)->actionBar();
        const QRectF barRect = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
        QVERIFY(barRect.height() > 40);
        QSignalSpy tutoClicks(tuto, &ui::SkinButton::clicked);
        QSignalSpy searchClicks(search, &ui::SkinButton::clicked);
        const QPointF tutoAt = test::Scene::centreOf(tuto),
                      searchAt = test::Scene::centreOf(search);
        QVERIFY(searchAt.x() > tutoAt.x());

        // Near the bar's top edge, above the search button's square.
        scene.click(QPointF(searchAt.x(), barRect.top() + 3).toPoint());
        QCOMPARE(searchClicks.count(), mobile ? 1 : 0);
        // Between the two, a quarter of the way from the tutorial button.
        const qreal quarter = tutoAt.x() + (searchAt.x() - tutoAt.x()) / 4;
        scene.click(QPointF(quarter, barRect.top() + 6).toPoint());
        QCOMPARE(tutoClicks.count(), mobile ? 1 : 0);
        QCOMPARE(searchClicks.count(), mobile ? 1 : 0);
        // The squares themselves, as ever.
        scene.click(tuto);
        scene.click(search);
        QCOMPARE(tutoClicks.count(), mobile ? 2 : 1);
        QCOMPARE(searchClicks.count(), mobile ? 2 : 1);
        if (mobile) QCOMPARE(search->touchArea().height(), bar->height());
    }

    // Leaving the stage closes the callout, on the desktop too; on mobile it
    // also hides the panel.
    void leavingTheStageHidesPanelAndCallout_data() {
        QTest::addColumn<bool>("mobile");
        QTest::newRow("mobile") << true;
        QTest::newRow("desktop") << false;
    }
    void leavingTheStageHidesPanelAndCallout() {
        QFETCH(bool, mobile);
        setMobile(mobile);
        test::Scene scene;
        QQuickItem* root = start(scene);
        auto* view = qobject_cast<NimbiView*>(nav(root)->activeView());
        view->displaySettingsMenu();
        auto* callout = view->property("settingsMenuMobile").value<ui::Callout*>();
        callout->open(scene.find<QQuickItem>("gear"));
        QVERIFY(view->sm()->isVisible() && callout->isOpen());
        nav(root)->pushView(root->property("plain"));
        QVERIFY(!callout->isOpen());
        nav(root)->popView();
        QCOMPARE(view->sm()->isVisible(), !mobile);
    }

    // A pull past 80 fires once; the header stays disarmed while `refreshing`
    // is true and re-arms when it falls; a screen that never sets it still
    // gets every pull.
    void pullToRefresh() {
        setMobile(true);
        test::Scene scene;
        QQuickItem* root = start(scene);
        auto* view = qobject_cast<NimbiView*>(nav(root)->activeView());
        QVERIFY(view->pullDown());
        QCOMPARE(view->pullDown()->gestureState(), QStringLiteral("armed"));
        take(root);

        drag(&scene.view, QPoint(240, 200), 55, 6);  // a small pull
        QTRY_COMPARE(view->pullDown()->gestureState(), QStringLiteral("armed"));
        QVERIFY(take(root).isEmpty());

        drag(&scene.view, QPoint(240, 150), 400);
        QCOMPARE(take(root), QStringList{"refresh"});
        // Never told of a running reload: ready again at once.
        QCOMPARE(view->pullDown()->gestureState(), QStringLiteral("armed"));
        QTest::qWait(600);  // the list settles
        drag(&scene.view, QPoint(240, 150), 400);
        QCOMPARE(take(root), QStringList{"refresh"});

        QTest::qWait(600);
        view->setRefreshing(true);
        drag(&scene.view, QPoint(240, 150), 400);
        QCOMPARE(take(root), QStringList{"refresh"});
        QCOMPARE(view->pullDown()->gestureState(), QStringLiteral("disarmed"));
        QTest::qWait(600);
        drag(&scene.view, QPoint(240, 150), 400);
        QVERIFY(take(root).isEmpty());
        view->setRefreshing(false);
        QCOMPARE(view->pullDown()->gestureState(), QStringLiteral("armed"));
        QTest::qWait(600);
        drag(&scene.view, QPoint(240, 150), 400);
        QCOMPARE(take(root), QStringList{"refresh"});
    }

    // The header's arrow follows the brand theme: blue for "TOVAL", plain for
    // the others.
    void arrowFollowsTheBrand() {
        setMobile(true);
        test::Scene scene;
        QQuickItem* root = start(scene);
        auto* view = qobject_cast<NimbiView*>(nav(root)->activeView());
        QQuickItem* skin = view->pullDown()->skinItem();
        auto* plain = skin->findChild<QObject*>(QStringLiteral("arrowImage"));
        auto* blue = skin->findChild<QObject*>(QStringLiteral("blueArrowImage"));
        auto* theme = shell::NimbiColorUtils::getInstance();
        theme->setCurrentBrand(QStringLiteral("PELLA"));
        QVERIFY(plain->property("active").toBool() && !blue->property("active").toBool());
        theme->setCurrentBrand(QStringLiteral("TOVAL"));
        QVERIFY(!plain->property("active").toBool() && blue->property("active").toBool());
        theme->setCurrentBrand(QStringLiteral("PELLA"));
        QVERIFY(plain->property("active").toBool());
        // While a navigation runs the screen is disabled.
        view->setIsWaiting(true);
        QVERIFY(!view->isEnabled());
        view->setIsWaiting(false);
        QVERIFY(view->isEnabled());
    }

    // scrollerTop before the content does nothing; after it, it moves the
    // scroller, keeps its bottom at the view's bottom, and leaves one armed header
    // there however often the same top is set again.
    void scrollerTopBeforeAndAfterContent() {
        setMobile(true);
        test::Scene scene;
        QQuickItem* root = scene.load(R"(
import QtQuick
import Nimbi.Components
Item {
    NimbiView {
        id: screen
        objectName: "screen"
        anchors.fill: parent
        hasRefresh: true
        function refreshData() { count++ }
        property int count: 0
        Item { id: group; height: 2000; Component.onCompleted: { screen.scrollerTop = 95; screen.scrollerContent = group } }
    }
})");
        QVERIFY(root);
        auto* view = scene.find<NimbiView>("screen");
        auto* scroller = scene.find<QQuickItem>("scroller");
        QCOMPARE(scroller->y(), 0.0);
        QPointer<components::PullDownToRefresh> first = view->pullDown();
        view->setScrollerTop(95);
        QCOMPARE(scroller->y(), 95.0);
        QCOMPARE(scroller->y() + scroller->height(), view->height());
        QVERIFY(view->pullDown() && view->pullDown() != first);
        QPointer<components::PullDownToRefresh> header = view->pullDown();
        view->setScrollerTop(95);
        view->setScrollerTop(95);
        QCOMPARE(view->pullDown(), header.data());
        QCOMPARE(view->pullDown()->y(), 95.0);
        QTRY_VERIFY(!first);
        QCOMPARE(view->findChildren<components::PullDownToRefresh*>().size(), 1);
        drag(&scene.view, QPoint(240, 200), 400);
        QCOMPARE(view->property("count").toInt(), 1);

        // The last rows can be brought into view.
        auto* flick = scroller->property("flickable").value<QQuickItem*>();
        flick->setProperty("contentY", 2000 - flick->height());
        QCOMPARE(scroller->mapToItem(view, QPointF(0, flick->height())).y(), view->height());
    }

    // The line of a list that could not be loaded names only what the screen
    // offers to try again: a pull on a mobile screen that has one, the timer,
    // or for the notices of one shipment, opening them again.
    void loadFailedLineNamesWhatTriesAgain_data() {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<bool>("canPull");
        QTest::addColumn<bool>("reopen");
        QTest::addColumn<QString>("promise");
        QTest::newRow("phone, pull") << true << true << false << "pull it down or wait";
        QTest::newRow("desktop, pull") << false << true << false << "the next refresh will try";
        QTest::newRow("phone, timer only") << true << false << false << "the next refresh will try";
        QTest::newRow("notices") << true << false << true << "open them again";
    }
    void loadFailedLineNamesWhatTriesAgain() {
        QFETCH(bool, mobile);
        QFETCH(bool, canPull);
        QFETCH(bool, reopen);
        QFETCH(QString, promise);
        setMobile(mobile);
        test::Scene scene;
        QQuickItem* line = scene.load(QByteArray("import Nimbi.Components\n"
                                                 "ListLoadFailedText { failed: true; canPull: ") +
                                      (canPull ? "true" : "false") +
                                      "; reopen: " + (reopen ? "true" : "false") + " }");
        QVERIFY(line);
        QVERIFY2(line->property("text").toString().contains(promise),
                 qPrintable(line->property("text").toString()));
        QVERIFY(line->isVisible());
        QCOMPARE(line->property("textFormat").toInt(), int(Qt::PlainText));
    }

    // Desktop: a scroll bar instead of a scroller, no header, no keys, and the
    // activation is still announced; a panel shown is drawn over the bar.
    void desktopBranch() {
        setMobile(false);
        test::Scene scene;
        QQuickItem* root = start(scene);
        QCOMPARE(take(root), QStringList{"display infoNetworkView"});
        auto* view = qobject_cast<NimbiView*>(nav(root)->activeView());
        QVERIFY(!scene.find<QQuickItem>("scroller"));
        // A list not laid out yet (no height) and a list that fits load nothing
        // of the bar: neither its QML nor the modules it is drawn with.
        auto* list = scene.find<QQuickItem>("list");
        QCOMPARE(list->height(), 0.0);
        auto barLoaded = [view] {
            for (auto* c : view->findChildren<QQmlComponent*>())
                if (c->url().fileName() == QLatin1String("DesktopScrollBar.qml")) return true;
            return false;
        };
        QTest::qWait(50);
        QVERIFY(!barLoaded());
        list->setProperty("model", 5);
        list->setHeight(400);
        QTest::qWait(50);
        QVERIFY(!barLoaded());
        QVERIFY(!scene.find<QQuickItem>("scrollBar"));
        // Rows taller than the list: the bar comes once its QML, loaded in the
        // background, is ready.
        list->setProperty("model", 40);
        QTRY_VERIFY(scene.find<QQuickItem>("scrollBar"));
        auto* bar = scene.find<QQuickItem>("scrollBar");
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->x() + bar->width(), view->width());
        QVERIFY(!view->pullDown());
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
        up.ignore();
        QCoreApplication::sendEvent(&scene.view, &up);
        QVERIFY(!up.isAccepted());
        QVERIFY(take(root).isEmpty());
        view->displaySettingsMenu();
        QVERIFY(view->sm()->z() > bar->z());
        view->setScrollerTop(40);
        QCOMPARE(bar->y(), 40.0);
    }
};

QTEST_MAIN(TstNimbiView)
#include "tst_NimbiView.moc"
