// View navigators: one stack per tab, activation and stage of the one view on
// display, screen data, and the action bar of the active view.

#include "support/SceneHelpers.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/Callout.h"
#include "platform/ui/TabbedNavigator.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"

using namespace nimbi;

static const QByteArray SCENE = R"(
import QtQuick
import Nimbi.Platform.Ui
Item {
    id: sceneRoot
    property var log
    function note(s) { log = (log || []).concat([s]) }
    component Screen: View {
        id: v
        property string name
        title: "title " + name
        signal note(string s)
        onViewActivate: note("activate " + name)
        onViewDeactivate: note("deactivate " + name)
        onAddedToStage: note("added " + name)
        onRemovedFromStage: note("removed " + name)
        actionContent: [ Rectangle { objectName: "action " + v.name; width: 20; height: 20 } ]
    }
    Component { id: first; Screen { name: "A"; onNote: (s) => sceneRoot.note(s) } }
    Component { id: second; Screen { name: "B"; onNote: (s) => sceneRoot.note(s); actionBarVisible: viewData !== "bare" } }
    Component { id: other; Screen { name: "T"; onNote: (s) => sceneRoot.note(s) } }
    property alias tabs: tabs
    property Component secondScreen: second
    TabbedNavigator {
        id: tabs
        anchors.fill: parent
        ViewNavigator { objectName: "tab0"; firstView: first }
        ViewNavigator { objectName: "tab1"; firstView: other }
    }
})";

class TstUiNavigation : public QObject {
    Q_OBJECT

    static QStringList take(QQuickItem* root) {
        const QStringList log = root->property("log").toStringList();
        root->setProperty("log", QVariantList());
        return log;
    }

private slots:
    // Only the selected tab's first view is activated at start; push and pop move
    // the stage from view to view, and the bar shows the active view's controls.
    void pushPopAndActionBar() {
        test::Scene scene;
        QQuickItem* root = scene.load(SCENE);
        QVERIFY(root);
        // Made before the scene is in the window: on the stage once it is.
        QCOMPARE(take(root), (QStringList{"activate A", "added A"}));
        auto* nav = scene.find<ui::ViewNavigator>("tab0");
        ui::View* a = nav->activeView();
        QCOMPARE(nav->actionBar()->title(), QStringLiteral("title A"));
        QCOMPARE(nav->actionBar()->actionItems().first()->objectName(), QStringLiteral("action A"));
        QCOMPARE(nav->actionBar()->actionItems().first()->parentItem(),
                 nav->actionBar()->actionGroup());
        QVERIFY(a->y() >= nav->actionBar()->height() && nav->actionBar()->height() > 0);

        auto* component = root->property("secondScreen").value<QQmlComponent*>();
        ui::View* b =
            nav->pushView(QVariant::fromValue<QObject*>(component), QStringLiteral("data"));
        QVERIFY(b);
        QCOMPARE(b->viewData().toString(), QStringLiteral("data"));
        QCOMPARE(take(root), (QStringList{"deactivate A", "removed A", "added B", "activate B"}));
        QVERIFY(!a->isVisible() && b->isVisible());
        QVERIFY(a->covered() && !b->covered());
        QCOMPARE(nav->length(), 2);
        QCOMPARE(nav->actionBar()->title(), QStringLiteral("title B"));
        QVERIFY(!scene.find("action A")->parentItem());  // left the bar with its view

        QPointer<ui::View> gone = b;
        nav->popView();
        QCOMPARE(take(root), (QStringList{"deactivate B", "removed B", "added A", "activate A"}));
        QTRY_VERIFY(!gone);
        QCOMPARE(nav->activeView(), a);
        QVERIFY(!a->covered());
        QCOMPARE(nav->actionBar()->title(), QStringLiteral("title A"));

        // A view without the bar takes the whole navigator.
        b = nav->pushView(QVariant::fromValue<QObject*>(component), QStringLiteral("bare"));
        QVERIFY(!nav->actionBar()->isVisible());
        QCOMPARE(b->y(), 0.0);
        QCOMPARE(b->height(), nav->height());
        QVERIFY(a->covered());
        nav->popToFirstView();
        QCOMPARE(nav->length(), 1);
        QCOMPARE(nav->activeView(), a);
        QVERIFY(!a->covered());
    }

    // Selecting a tab takes the old tab's view off the stage before the new one
    // comes on; the covered tab keeps its stack.
    void tabsSwitchTheStage() {
        test::Scene scene;
        QQuickItem* root = scene.load(SCENE);
        take(root);
        auto* tabs = root->property("tabs").value<ui::TabbedNavigator*>();
        tabs->setSelectedIndex(1);
        QCOMPARE(take(root), (QStringList{"deactivate A", "removed A", "added T", "activate T"}));
        QCOMPARE(tabs->activeView()->property("name").toString(), QStringLiteral("T"));
        QVERIFY(!scene.find("tab0")->isVisible());
        tabs->setSelectedIndex(0);
        QCOMPARE(take(root), (QStringList{"deactivate T", "removed T", "added A", "activate A"}));
    }

    // A tab's first screen waits for its first visit; a Component given for it
    // that is gone by then leaves the tab empty (it is not made from a freed
    // pointer); an address given afterwards is kept as given.
    void firstViewGoneBeforeTheVisit() {
        test::Scene scene;
        QQuickItem* root = scene.load(SCENE);
        QVERIFY(root);
        auto* tabs = root->property("tabs").value<ui::TabbedNavigator*>();
        auto* nav = scene.find<ui::ViewNavigator>("tab1");
        QCOMPARE(nav->length(), 0);
        auto* component = new QQmlComponent(qmlEngine(root));
        component->setData("import Nimbi.Platform.Ui\nView {}", QUrl());
        nav->setFirstView(component);
        QVERIFY(nav->hasFirstView());
        delete component;
        QVERIFY(!nav->hasFirstView());
        QVERIFY(!nav->firstView().value<QObject*>());
        tabs->setSelectedIndex(1);
        QCOMPARE(nav->length(), 0);
        tabs->setSelectedIndex(0);
        nav->setFirstView(QStringLiteral("data:,"));
        QVERIFY(nav->hasFirstView());
        QCOMPARE(nav->firstView().toString(), QStringLiteral("data:,"));
    }

    // A screen that leaves the display gives up the keyboard focus held in
    // it, whether another screen is pushed over it or another tab is chosen;
    // the screen that comes keeps the focus it takes.
    void hiddenScreenGivesUpTheFocus() {
        test::Scene scene;
        QQuickItem* root = scene.load(R"(
import QtQuick
import Nimbi.Platform.Ui
Item {
    property alias tabs: tabs
    property Component fieldScreen: Component { View { FocusScope { width: 100; height: 30
        TextInput { objectName: "field"; anchors.fill: parent; focus: true } } } }
    Component { id: plain; View {} }
    TabbedNavigator {
        id: tabs
        anchors.fill: parent
        ViewNavigator { objectName: "tab0"; firstView: plain }
        ViewNavigator { objectName: "tab1"; firstView: plain }
    }
})");
        QVERIFY(root);
        auto* nav = scene.find<ui::ViewNavigator>("tab0");
        const QVariant fieldScreen = root->property("fieldScreen");
        auto focusHere = [&] {
            QVERIFY(nav->pushView(fieldScreen));
            auto* field = nav->activeView()->findChild<QQuickItem*>(QStringLiteral("field"));
            QVERIFY(field);
            field->forceActiveFocus();
            QVERIFY(field->hasActiveFocus());
        };
        focusHere();
        QQuickItem* field = nav->activeView()->findChild<QQuickItem*>(QStringLiteral("field"));
        ui::View* hidden = nav->activeView();
        QVERIFY(nav->pushView(fieldScreen));
        QVERIFY(!field->hasActiveFocus());
        QQuickItem* now = scene.view.activeFocusItem();
        QVERIFY(!now || !hidden->isAncestorOf(now));
        // The screen pushed over it takes the focus as usual.
        auto* top = nav->activeView()->findChild<QQuickItem*>(QStringLiteral("field"));
        top->forceActiveFocus();
        QVERIFY(top->hasActiveFocus());
        // Another tab.
        root->property("tabs").value<ui::TabbedNavigator*>()->setSelectedIndex(1);
        QVERIFY(!top->hasActiveFocus());
    }

    void badPushIsReported() {
        test::Scene scene;
        QQuickItem* root = scene.load(SCENE);
        auto* nav = scene.find<ui::ViewNavigator>("tab0");
        take(root);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("pushView needs"));
        QVERIFY(!nav->pushView(QVariant()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot make the view"));
        QVERIFY(!nav->pushView(QStringLiteral("file:///nowhere/Missing.qml")));
        QCOMPARE(nav->length(), 1);
        QVERIFY(take(root).isEmpty());
    }

    // A view made by a navigator with a model source is handed, before it
    // completes, the source's object of its `model` property's class (a
    // required property counts as given); a plain QtObject model names no
    // class and is left as declared, and so is every model without a source.
    // A view made before the source came, still without a model, takes its
    // model when the source comes; one that holds a model keeps it.
    void modelHandedByItsType() {
        test::Scene scene;
        QQuickItem* root = scene.load(R"(
import QtQuick
import Nimbi.Platform.Ui
Item {
    property Component typed: Component { View { required property Callout model } }
    property Component plain: Component { View { property QtObject model: null } }
    property Component early: Component { View { property Callout model: null } }
    property Component held: Component { View { property Callout model: Callout {} } }
    ViewNavigator { objectName: "nav"; anchors.fill: parent }
})");
        QVERIFY(root);
        auto* nav = scene.find<ui::ViewNavigator>("nav");
        ui::View* early = nav->pushView(root->property("early"));
        ui::View* held = nav->pushView(root->property("held"));
        QVERIFY(early && held);
        QObject* own = held->property("model").value<QObject*>();
        QVERIFY(own && !early->property("model").value<QObject*>());
        ui::Callout given;
        QList<const QMetaObject*> asked;
        nav->setModelSource([&](const QMetaObject& type) -> QObject* {
            asked << &type;
            return &type == &ui::Callout::staticMetaObject ? &given : nullptr;
        });
        QCOMPARE(early->property("model").value<QObject*>(), &given);
        QCOMPARE(held->property("model").value<QObject*>(), own);
        asked.clear();
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Required property")));
        ui::View* typed = nav->pushView(root->property("typed"));
        QVERIFY(typed);
        QCOMPARE(typed->property("model").value<QObject*>(), &given);
        ui::View* plain = nav->pushView(root->property("plain"));
        QVERIFY(plain);
        QVERIFY(!plain->property("model").value<QObject*>());
        QCOMPARE(asked, QList<const QMetaObject*>{&ui::Callout::staticMetaObject});
        nav->popAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TstUiNavigation)
#include "tst_UiNavigation.moc"
