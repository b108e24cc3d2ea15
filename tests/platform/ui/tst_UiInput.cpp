// Device keys routed by priority, swipes that leave the scrolling alone, and
// buttons in a list that the list's scrolling takes the touch from.

#include "support/SceneHelpers.h"

#include "platform/ui/KeyRouter.h"
#include "platform/ui/SkinButton.h"
#include "platform/ui/SwipeDetector.h"

#include <QKeyEvent>
#include <QPointingDevice>
#include <QSignalSpy>

using namespace nimbi;
using ui::DeviceKeyEvent;

class TstUiInput : public QObject {
    Q_OBJECT

private slots:
    // Higher priority first; a stopped event reaches no lower listener; a
    // prevented default consumes the key, anything else lets it go on.
    void keysByPriority() {
        test::Scene scene;
        QVERIFY(scene.load("import QtQuick\nItem {}"));
        ui::KeyRouter* router = ui::KeyRouter::of(&scene.view);
        QStringList heard;
        QObject low, high;
        router->addListener(&low, 0, [&](DeviceKeyEvent& e) {
            heard << "low:" + e.type();
            e.preventDefault();
        });
        bool stop = false;
        router->addListener(&high, 1, [&](DeviceKeyEvent& e) {
            heard << "high:" + e.type();
            if (stop) e.stopPropagation();
        });

        QKeyEvent press(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
        QVERIFY(QCoreApplication::sendEvent(&scene.view, &press));
        QVERIFY(press.isAccepted());
        QCOMPARE(heard, (QStringList{"high:keyDown", "low:keyDown"}));

        heard.clear();
        stop = true;
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
        release.ignore();
        QCoreApplication::sendEvent(&scene.view, &release);
        QCOMPARE(heard, QStringList{"high:keyUp"});
        QVERIFY(!release.isAccepted());  // nobody prevented the default

        // Other keys are none of the router's business.
        heard.clear();
        QTest::keyClick(&scene.view, Qt::Key_A);
        QVERIFY(heard.isEmpty());
        // A listener whose owner is gone is dropped.
        {
            QObject gone;
            router->addListener(&gone, 5, [&](DeviceKeyEvent&) { heard << "gone"; });
        }
        QTest::keyClick(&scene.view, Qt::Key_Menu);
        QVERIFY(!heard.contains("gone"));
        QCOMPARE(router->listenerCount(), 2);
    }

    // The QML listener hears the keys of its item's window while active.
    void keyListenerInQml() {
        test::Scene scene;
        QQuickItem* root = scene.load(R"(
import QtQuick
import Nimbi.Platform.Ui
Item {
    property var log: []
    property alias listening: listener.active
    KeyListener {
        id: listener
        priority: 1
        onKeyUp: (event) => { if (event.key === DeviceKey.Back) { log.push("back"); event.preventDefault() } }
    }
})");
        QVERIFY(root);
        QTest::keyClick(&scene.view, Qt::Key_Back);
        QCOMPARE(root->property("log").toStringList(), QStringList{"back"});
        root->setProperty("listening", false);
        QTest::keyClick(&scene.view, Qt::Key_Back);
        QCOMPARE(root->property("log").toStringList(), QStringList{"back"});
    }

    // Declared listeners on the item tree: capture from the top, then bubbling
    // up from the target; a stopped event goes no further.
    void eventListenersOnTheItemTree() {
        test::Scene scene;
        QQuickItem* root = scene.load(R"(
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Events
Item {
    id: app
    property var log
    function note(s) { log = (log || []).concat([s]) }
    EventListener { type: "goToExpeNotif"; capture: true; onHeard: (e) => app.note("capture " + e.eventPhase) }
    EventListener { type: "goToExpeNotif"; onHeard: (e) => app.note("app " + e.field("expe")) }
    Item {
        id: screen
        property bool stops: false
        EventListener { type: "goToExpeNotif"; onHeard: (e) => { app.note("screen"); if (screen.stops) e.stopPropagation() } }
        Item { id: row; objectName: "row" }
    }
    function tap() { EventFlow.dispatchEvent(row, "goToExpeNotif", { expe: 7 }, true) }
    function stopAtScreen() { screen.stops = true }
})");
        QVERIFY(root);
        QMetaObject::invokeMethod(root, "tap");
        QCOMPARE(root->property("log").toStringList(),
                 (QStringList{"capture 1", "screen", "app 7"}));
        root->setProperty("log", QVariantList());
        QMetaObject::invokeMethod(root, "stopAtScreen");
        QMetaObject::invokeMethod(root, "tap");
        QCOMPARE(root->property("log").toStringList(), (QStringList{"capture 1", "screen"}));
    }

    void swipeOffsets_data() {
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<int>("ms");
        QTest::addColumn<QPoint>("offsets");
        QTest::newRow("left") << QPointF(-120, 10) << 100 << QPoint(-1, 0);
        QTest::newRow("right") << QPointF(120, -20) << 100 << QPoint(1, 0);
        QTest::newRow("up") << QPointF(5, -150) << 100 << QPoint(0, -1);
        QTest::newRow("down") << QPointF(0, 90) << 100 << QPoint(0, 1);
        QTest::newRow("diagonal") << QPointF(-100, 100) << 100 << QPoint(-1, 1);
        QTest::newRow("too short") << QPointF(40, 0) << 100 << QPoint(0, 0);
        QTest::newRow("too slow") << QPointF(200, 0) << 2000 << QPoint(0, 0);
        QTest::newRow("mostly vertical") << QPointF(70, 300) << 100 << QPoint(0, 1);
    }
    void swipeOffsets() {
        QFETCH(QPointF, to);
        QFETCH(int, ms);
        QFETCH(QPoint, offsets);
        QCOMPARE(ui::SwipeDetector::offsetsFor(QPointF(0, 0), to, ms), offsets);
    }

    // A swipe reaches the deepest listener under its start first, then the ones
    // above it; a list under the finger still scrolls.
    void swipeDeliveryKeepsScrolling() {
        test::Scene scene;
        QQuickItem* root = scene.load(R"(
import QtQuick
import Nimbi.Platform.Ui
Item {
    id: sceneRoot
    property var log: []
    SwipeListener { onSwipe: (x, y) => sceneRoot.log.push("page " + x + "," + y) }
    Flickable {
        objectName: "list"
        anchors.fill: parent
        contentHeight: 3000
        SwipeListener { onSwipe: (x, y) => sceneRoot.log.push("list " + x + "," + y) }
    }
    Item {
        visible: false; anchors.fill: parent
        SwipeListener { onSwipe: (x, y) => sceneRoot.log.push("hidden") }
    }
})");
        QVERIFY(root);
        auto* list = scene.find<QQuickItem>("list");
        QTest::mousePress(&scene.view, Qt::LeftButton, {}, QPoint(240, 600));
        for (int y = 580; y >= 300; y -= 20) QTest::mouseMove(&scene.view, QPoint(240, y), 5);
        QTest::mouseRelease(&scene.view, Qt::LeftButton, {}, QPoint(240, 300), 5);
        QCOMPARE(root->property("log").toStringList(), (QStringList{"list 0,-1", "page 0,-1"}));
        QVERIFY(list->property("contentY").toReal() > 0);
    }

    // A button pressed in a list goes back to its rest look, without a click,
    // once the list starts scrolling under the finger or the pointer.
    void buttonLetGoWhenTheListScrolls_data() {
        QTest::addColumn<bool>("touch");
        QTest::newRow("touch") << true;
        QTest::newRow("mouse") << false;
    }
    void buttonLetGoWhenTheListScrolls() {
        QFETCH(bool, touch);
        // A finger on a phone, a mouse on the desktop.
        runtime::Platform::instance().setVersionOverride(touch ? QStringLiteral("AND 13")
                                                               : QStringLiteral("LNX 12"));
        test::Scene scene;
        QVERIFY(scene.load(R"(
import QtQuick
import Nimbi.Platform.Ui
Item {
    Flickable {
        objectName: "list"
        anchors.fill: parent
        contentHeight: 3000
        SkinButton { objectName: "button"; y: 300; width: 480; height: 80 }
    }
})"));
        auto* list = scene.find<QQuickItem>("list");
        auto* button = scene.find<ui::SkinButton>("button");
        QSignalSpy clicks(button, &ui::SkinButton::clicked);
        const QPoint start = test::Scene::centreOf(button);
        static QPointingDevice* finger = QTest::createTouchDevice();
        auto press = [&](QPoint p) {
            if (touch)
                QTest::touchEvent(&scene.view, finger).press(0, p);
            else
                QTest::mousePress(&scene.view, Qt::LeftButton, {}, p);
        };
        auto move = [&](QPoint p) {
            if (touch)
                QTest::touchEvent(&scene.view, finger).move(0, p);
            else
                QTest::mouseMove(&scene.view, p, 5);
        };
        press(start);
        QVERIFY(button->pressed());
        QTRY_COMPARE(button->skinState(), QStringLiteral("down"));
        // Up the screen, well past the drag threshold, still over the button.
        for (int dy = 4; dy <= 80; dy += 4) move(start - QPoint(0, dy));
        QTRY_VERIFY(list->property("dragging").toBool());
        QTRY_VERIFY(list->property("contentY").toReal() > 0);
        QVERIFY(!button->pressed());
        // At rest ("over" while a mouse pointer stays on it).
        QTRY_VERIFY(button->skinState() == QLatin1String("up") ||
                    (!touch && button->skinState() == QLatin1String("over")));
        if (touch)
            QTest::touchEvent(&scene.view, finger).release(0, start - QPoint(0, 80));
        else
            QTest::mouseRelease(&scene.view, Qt::LeftButton, {}, start - QPoint(0, 80), 5);
        QCOMPARE(clicks.count(), 0);
    }
};

QTEST_MAIN(TstUiInput)
#include "tst_UiInput.moc"
