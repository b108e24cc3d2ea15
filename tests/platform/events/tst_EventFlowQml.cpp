/*
 * Runs the event flow from JavaScript: a QML component built from inline text registers listeners
 * through EventFlow and dispatches twice while it is being created. The C++ side then reads the
 * results from the root object's properties, above all the trace its log function fills. A second
 * part dispatches from C++ to check that a listener goes away with its owner.
 */
#include "platform/events/EventFlow.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

// JavaScript listeners through the EventFlow singleton, on a small item tree.
class TestEventFlowQml : public QObject {
    Q_OBJECT

private slots:
    // Has to run before a component is loaded, since the inline QML imports Nimbi.Events.
    void initTestCase() { nimbi::events::registerQmlTypes(); }

    void javascriptListenersTakePartInTheFlow() {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Nimbi.Events
            Item {
                id: root
                property var trace: []
                property bool notPrevented
                property bool addedTwice
                Item { id: screen; Item { id: row } }
                property Item owned: Item {}
                function listenWhileOwned() { EventFlow.addEventListener(root, "owned", log, false, 0, owned) }
                function log(e) { trace.push(e.type + "/" + e.eventPhase + "/" + (e.field("expe") || "")) }
                function broken(e) { throw new Error("row listener broke") }
                function stopAndPrevent(e) { e.stopPropagation(); e.preventDefault() }
                Component.onCompleted: {
                    EventFlow.addEventListener(root, "goToExpeNotif", log, true)
                    EventFlow.addEventListener(screen, "goToExpeNotif", broken, false, 1)
                    EventFlow.addEventListener(screen, "goToExpeNotif", log)
                    addedTwice = EventFlow.addEventListener(screen, "goToExpeNotif", log)
                    EventFlow.addEventListener(screen, "goToExpeNotif", stopAndPrevent)
                    EventFlow.addEventListener(root, "goToExpeNotif", log)
                    notPrevented = EventFlow.dispatchEvent(row, "goToExpeNotif", { expe: "E7" }, true, true)
                    EventFlow.removeEventListener(screen, "goToExpeNotif", stopAndPrevent)
                    EventFlow.dispatchEvent(row, "goToExpeNotif", {}, true)
                }
            }
        )",
                          QUrl::fromLocalFile(QDir::temp().filePath("flow.qml")));
        // One call covers one message. The throwing listener runs in both dispatches, so the same
        // expectation is set twice, before the component is created.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("listener of goToExpeNotif failed: .*row listener broke"));
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("listener of goToExpeNotif failed: .*row listener broke"));
        QVERIFY2(component.isReady(),
                 qPrintable(QString::number(component.status()) + component.errorString()));
        // Component.onCompleted runs within create(), so both dispatches are over when this
        // returns.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        // Adding the same function again for the same object, type and phase is refused, and the
        // JavaScript call reports that as false.
        QCOMPARE(root->property("addedTwice").toBool(), false);
        QCOMPARE(root->property("notPrevented").toBool(), false);
        // In the first dispatch root hears capture and screen hears bubbling, then stopAndPrevent
        // keeps the event from root's bubbling listener. That listener gone, the second dispatch
        // gives three entries, with an empty last part because no expe field was passed. The
        // throwing listener has the higher priority on screen, yet log runs after it each time.
        QCOMPARE(root->property("trace").toStringList(),
                 (QStringList{"goToExpeNotif/1/E7", "goToExpeNotif/3/E7",  // stopped on screen
                              "goToExpeNotif/1/", "goToExpeNotif/3/", "goToExpeNotif/3/"}));

        // A listener with an owner goes with it.
        QMetaObject::invokeMethod(root.get(), "listenWhileOwned");
        nimbi::events::EventDispatcher::dispatchEvent(root.get(), "owned");
        // Five entries from the two dispatches above plus one from this one.
        QCOMPARE(root->property("trace").toStringList().size(), 6);
        // The listener was registered with this object as owner. The count below stays at 6, as
        // its deletion removes the listener while root, which it listened on, lives on.
        delete root->property("owned").value<QObject*>();
        nimbi::events::EventDispatcher::dispatchEvent(root.get(), "owned");
        QCOMPARE(root->property("trace").toStringList().size(), 6);
        QVERIFY(!nimbi::events::EventDispatcher::hasEventListener(root.get(), "owned"));
    }
};

QTEST_MAIN(TestEventFlowQml)
#include "tst_EventFlowQml.moc"
