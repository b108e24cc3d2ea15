/*
 * Checks how an event travels through a tree of objects: capture from the root down, then the
 * target, then bubbling back up. A table-driven test registers the listeners its rows describe on
 * a three-level tree, and compares the "name/phase" trace they leave with the expected one. The
 * other tests take cases that a table expresses badly: item parents, repeated registration,
 * listeners and objects that go away during a dispatch, exceptions, and an event sent on by a
 * listener. The dispatcher is called through static functions, with listeners attached to the
 * objects passed in, so each test builds fresh objects to stay independent.
 */
#include "platform/events/EventDispatcher.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <stdexcept>

using nimbi::events::Event;
using nimbi::events::EventDispatcher;

namespace {

// What a listener does to the event once it has written its trace entry. The entry comes first, so
// a listener that stops the flow still shows in the trace.
enum class Act { None, Stop, StopImmediate, Prevent };

// One listener to register. The rows fill it by position, so the order of the fields matters:
// {"midC", "mid", true, 1, Act::Stop} is a capture listener on mid, with priority 1, that stops
// propagation.
struct Spec {
    const char* name;
    const char* node;  // "root", "mid" or "leaf"
    bool capture;
    int priority;
    Act act;
};

// Listens through a member function. Member function pointers can be compared, which closures
// can't, so a test can register the same listener twice or remove it by naming it again.
class Receiver : public QObject {
public:
    int calls = 0;
    void onEvent(Event&) { ++calls; }
};

// An event with a field of its own, used to show that dispatching it again keeps the derived type
// and not just the base part.
class ShipmentEvent : public Event {
public:
    // Bubbling is fixed to true because the test dispatches at the leaf and needs the event to
    // reach mid, which hears it without capture.
    ShipmentEvent(QString type, QString ref) : Event(std::move(type), true), ref(std::move(ref)) {}
    // Passing *this here gives cloneAs the derived type, so ref goes along with the copy.
    std::unique_ptr<Event> clone() const override { return cloneAs(*this); }
    QString ref;
};

// root <- mid <- leaf, by QObject parent.
struct Tree {
    // The root is a plain member and owns the others through QObject parenting, so the whole tree
    // goes with the struct. A test may delete mid earlier, since a QObject takes itself off its
    // parent's child list. After that, mid and leaf dangle and must not be used.
    QObject root;
    // Members are initialised in order of declaration: root has to stand before mid, and mid
    // before leaf, as each is the parent of the next.
    QObject* mid = new QObject(&root);
    QObject* leaf = new QObject(mid);
    // Any name other than "root" and "mid" gives the leaf, so a misspelt node in a row ends up
    // there without an error.
    QObject* node(const QString& name) {
        return name == "root" ? &root : name == "mid" ? mid : leaf;
    }
};

}  // namespace

// Lets a QVariant hold the list, which the test's data column and QFETCH need. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Spec>)

class TestEventDispatcher : public QObject {
    Q_OBJECT

private slots:
    void flow_data() {
        QTest::addColumn<QList<Spec>>("specs");
        QTest::addColumn<bool>("bubbles");
        QTest::addColumn<bool>("cancelable");
        // The phase is the number from eventPhase(): 1 in capture, 2 at the target, 3 while
        // bubbling.
        QTest::addColumn<QStringList>("expected");  // "name/phase"
        // What dispatchEvent returns. It is false when the default was prevented on a cancelable
        // event; stopping propagation alone leaves it true.
        QTest::addColumn<bool>("result");

        // Registered in an order unlike the expected one, so a right trace can come only from the
        // tree and the phases, not from the order of registration.
        const QList<Spec> allPhases{{"rootC", "root", true, 0, Act::None},
                                    {"midB", "mid", false, 0, Act::None},
                                    {"leaf", "leaf", false, 0, Act::None},
                                    {"rootB", "root", false, 0, Act::None},
                                    {"midC", "mid", true, 0, Act::None}};
        QTest::newRow("capture down, target, bubble up")
            << allPhases << true << false
            << QStringList{"rootC/1", "midC/1", "leaf/2", "midB/3", "rootB/3"} << true;
        QTest::newRow("a non-bubbling event has capture and target only")
            << allPhases << false << false << QStringList{"rootC/1", "midC/1", "leaf/2"} << true;
        // Capture listeners hear an event on its way down to a descendant. Here leafC sits on the
        // target itself, so only the listener without capture runs.
        QTest::newRow("a capture listener on the target is not heard at the target")
            << QList<Spec>{{"leafC", "leaf", true, 0, Act::None},
                           {"leaf", "leaf", false, 0, Act::None}}
            << true << false << QStringList{"leaf/2"} << true;
        // With priorities 0, 5, 0 and -1, b comes first, a and c tie and keep their order of
        // registration, and d comes last.
        QTest::newRow("higher priority first, equal ones in order of registration")
            << QList<Spec>{{"a", "leaf", false, 0, Act::None},
                           {"b", "leaf", false, 5, Act::None},
                           {"c", "leaf", false, 0, Act::None},
                           {"d", "leaf", false, -1, Act::None}}
            << false << false << QStringList{"b/2", "a/2", "c/2", "d/2"} << true;
        // midC stops the event, yet midC2 still runs because it sits on the same object. The leaf,
        // one step further, hears nothing.
        QTest::newRow("stopPropagation in capture lets the same object finish")
            << QList<Spec>{{"midC", "mid", true, 1, Act::Stop},
                           {"midC2", "mid", true, 0, Act::None},
                           {"leaf", "leaf", false, 0, Act::None}}
            << true << false << QStringList{"midC/1", "midC2/1"} << true;
        QTest::newRow("stopImmediatePropagation ends at once")
            << QList<Spec>{{"midC", "mid", true, 1, Act::StopImmediate},
                           {"midC2", "mid", true, 0, Act::None},
                           {"leaf", "leaf", false, 0, Act::None}}
            << true << false << QStringList{"midC/1"} << true;
        // The same rule at the target: leaf2 shares the object and runs, while midB is a step
        // further and doesn't.
        QTest::newRow("stopped at the target: no bubbling")
            << QList<Spec>{{"leaf", "leaf", false, 0, Act::Stop},
                           {"leaf2", "leaf", false, 0, Act::None},
                           {"midB", "mid", false, 0, Act::None}}
            << true << false << QStringList{"leaf/2", "leaf2/2"} << true;
        QTest::newRow("stopped while bubbling")
            << QList<Spec>{{"leaf", "leaf", false, 0, Act::None},
                           {"midB", "mid", false, 0, Act::Stop},
                           {"rootB", "root", false, 0, Act::None}}
            << true << false << QStringList{"leaf/2", "midB/3"} << true;
        // Preventing the default doesn't stop the flow: rootB still hears the event after midB,
        // and only the return value changes.
        QTest::newRow("preventDefault on a cancelable event")
            << QList<Spec>{{"midB", "mid", false, 0, Act::Prevent},
                           {"rootB", "root", false, 0, Act::None}}
            << true << true << QStringList{"midB/3", "rootB/3"} << false;
        QTest::newRow("preventDefault on a non-cancelable event does nothing")
            << QList<Spec>{{"leaf", "leaf", false, 0, Act::Prevent}} << false << false
            << QStringList{"leaf/2"} << true;
    }

    // Registers each row's listeners and dispatches at the leaf, so the leaf is the target
    // whichever objects the listeners sit on.
    void flow() {
        QFETCH(QList<Spec>, specs);
        QFETCH(bool, bubbles);
        QFETCH(bool, cancelable);
        QFETCH(QStringList, expected);
        QFETCH(bool, result);

        Tree tree;
        QStringList trace;
        for (const Spec& s : specs) {
            QObject* node = tree.node(s.node);
            // The closure outlives its loop pass, so it copies s and node. It refers to trace and
            // tree, which live until the end of the test.
            EventDispatcher::addEventListener(
                node, "ping", nullptr,
                [&trace, s, node, &tree](Event& e) {
                    // The current target moves with the flow while the target stays the leaf. On a
                    // mismatch QCOMPARE leaves just this closure, before the trace entry is
                    // written, so the trace comparison below fails too.
                    QCOMPARE(e.currentTarget(), node);
                    QCOMPARE(e.target(), tree.leaf);
                    trace << QString("%1/%2").arg(s.name).arg(e.eventPhase());
                    if (s.act == Act::Stop) e.stopPropagation();
                    if (s.act == Act::StopImmediate) e.stopImmediatePropagation();
                    if (s.act == Act::Prevent) e.preventDefault();
                },
                s.capture, s.priority);
        }
        Event event("ping", bubbles, cancelable);
        QCOMPARE(EventDispatcher::dispatchEvent(tree.leaf, event), result);
        QCOMPARE(trace, expected);
        // The caller's own event went through the flow, and it is reset afterwards: no phase and
        // no current target remain.
        QCOMPARE(event.eventPhase(), Event::None);
        QCOMPARE(event.currentTarget(), nullptr);
        // Other types are not heard.
        trace.clear();
        EventDispatcher::dispatchEvent(tree.leaf, "pong", {}, true);
        QVERIFY(trace.isEmpty());
    }

    // Gives one item two different parents, a QObject parent and a visual one, to show which of
    // them the flow follows.
    void quickItemsBubbleAlongTheirItemParents() {
        QObject objectParent;
        QQuickItem itemParent;
        auto* item = new QQuickItem;
        item->setParent(&objectParent);
        item->setParentItem(&itemParent);
        int viaItem = 0, viaObject = 0;
        EventDispatcher::addEventListener(&itemParent, "settings", nullptr,
                                          [&](Event&) { ++viaItem; });
        EventDispatcher::addEventListener(&objectParent, "settings", nullptr,
                                          [&](Event&) { ++viaObject; });
        // canReachListener looks along the whole path upwards, hasEventListener at the object
        // alone. The item has no listener itself but can reach the one on its visual parent.
        QVERIFY(EventDispatcher::canReachListener(item, "settings"));
        QVERIFY(!EventDispatcher::hasEventListener(item, "settings"));
        EventDispatcher::dispatchEvent(item, "settings", {}, true);
        QCOMPARE(viaItem, 1);
        QCOMPARE(viaObject, 0);
    }

    void aListenerIsRegisteredOncePerPhase() {
        Tree tree;
        Receiver r;
        const auto id = EventDispatcher::addEventListener(tree.leaf, "x", &r, &Receiver::onEvent);
        // Priority isn't part of a listener's identity: asking again with 9 instead of 0 adds
        // nothing and returns the first id.
        QCOMPARE(
            EventDispatcher::addEventListener(tree.leaf, "x", &r, &Receiver::onEvent, false, 9),
            id);
        QVERIFY(EventDispatcher::addEventListener(tree.mid, "x", &r, &Receiver::onEvent, true) !=
                id);
        EventDispatcher::dispatchEvent(tree.leaf, "x", {}, true);
        QCOMPARE(r.calls, 2);  // once in capture on mid, once at the target

        QVERIFY(EventDispatcher::removeEventListener(tree.mid, "x", &r, &Receiver::onEvent, true));
        // A second removal finds nothing and says so by returning false.
        QVERIFY(!EventDispatcher::removeEventListener(tree.mid, "x", &r, &Receiver::onEvent, true));
        QVERIFY(EventDispatcher::hasEventListener(tree.leaf, "x"));
        // The search goes upwards, so from mid the listener still on the leaf can't be reached.
        QVERIFY(!EventDispatcher::canReachListener(tree.mid, "x"));
        QVERIFY(EventDispatcher::removeEventListener(id));
        QVERIFY(!EventDispatcher::canReachListener(tree.leaf, "x"));
    }

    // A listener added during a dispatch is first heard in the next one, while a removed one falls
    // silent at once, even if its turn was still to come.
    void changesDuringDispatchTakeEffectAsExpected() {
        Tree tree;
        QStringList trace;
        // Captured by reference because the id doesn't exist yet when the first listener is
        // registered. It is set before the first dispatch.
        nimbi::events::ListenerId later = 0;
        bool added = false;
        EventDispatcher::addEventListener(tree.leaf, "x", nullptr, [&](Event&) {
            trace << "first";
            // std::exchange returns the old value, so the extra listener is registered on the
            // first run only and not once per dispatch.
            if (!std::exchange(added, true))
                EventDispatcher::addEventListener(tree.leaf, "x", nullptr,
                                                  [&](Event&) { trace << "added"; });
            EventDispatcher::removeEventListener(later);
        });
        later = EventDispatcher::addEventListener(tree.leaf, "x", nullptr,
                                                  [&](Event&) { trace << "removed"; });
        EventDispatcher::dispatchEvent(tree.leaf, "x");
        QCOMPARE(trace, (QStringList{"first"}));
        trace.clear();
        EventDispatcher::dispatchEvent(tree.leaf, "x");
        QCOMPARE(trace, (QStringList{"first", "added"}));
    }

    void destroyedObjectsLeaveTheFlow() {
        Tree tree;
        QStringList trace;
        // The owner is passed as the receiver. Deleting it takes the listener away although the
        // object listened on lives on.
        auto* owner = new QObject;
        EventDispatcher::addEventListener(tree.leaf, "x", owner, [&](Event&) { trace << "owned"; });
        delete owner;
        QVERIFY(!EventDispatcher::hasEventListener(tree.leaf, "x"));

        // The target deletes its parent while the event is at the target.
        EventDispatcher::addEventListener(tree.leaf, "x", nullptr, [&](Event& e) {
            trace << "leaf";
            delete tree.mid;  // takes the leaf and its listeners with it
            // The event tracks its target's lifetime: it reports null here instead of a dangling
            // pointer.
            QCOMPARE(e.target(), nullptr);
        });
        EventDispatcher::addEventListener(tree.leaf, "x", nullptr,
                                          [&](Event&) { trace << "gone"; });
        EventDispatcher::addEventListener(tree.mid, "x", nullptr, [&](Event&) { trace << "mid"; });
        EventDispatcher::addEventListener(&tree.root, "x", nullptr,
                                          [&](Event&) { trace << "root"; });
        EventDispatcher::dispatchEvent(tree.leaf, "x", {}, true);
        // "gone" and "mid" went with their objects. The root is still heard although no parent
        // link leads there any more, so the path can't be looked up step by step during the flow.
        QCOMPARE(trace, (QStringList{"leaf", "root"}));
    }

    void aThrowingListenerIsLoggedAndTheRestRun() {
        QObject target;
        int after = 0;
        EventDispatcher::addEventListener(&target, "x", nullptr,
                                          [](Event&) { throw std::runtime_error("broken row"); });
        EventDispatcher::addEventListener(&target, "x", nullptr, [&](Event&) { ++after; });
        // Has to come before the dispatch. QTest also fails the test if the expected warning never
        // appears, so this checks the logging as well as hiding the message.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("listener of x failed: broken row"));
        // The exception doesn't reach the caller and doesn't count as preventing the default, so
        // the result is true.
        QVERIFY(EventDispatcher::dispatchEvent(&target, "x"));
        QCOMPARE(after, 1);
    }

    void fieldsAndSubclassesSurviveRedispatch() {
        Tree tree;
        QString seenRef;
        QVariant seenExpe;
        // The mid object turns the row's event into one of its own, as screens do.
        EventDispatcher::addEventListener(tree.mid, "goToExpeNotif", nullptr, [&](Event& e) {
            // The clone is dispatched at mid and so comes back to this same listener. Without this
            // return it would dispatch again without end.
            if (e.target() == tree.mid) return;
            // Keeps the original from bubbling to the root, which should hear the clone alone,
            // with mid as its target.
            e.stopPropagation();
            EventDispatcher::dispatchEvent(tree.mid, e);  // dispatched again: as a clone
            // The clone ran through its own phases; the original is still where it was, bubbling
            // at mid.
            QCOMPARE(e.eventPhase(), Event::Bubbling);
        });
        EventDispatcher::addEventListener(&tree.root, "goToExpeNotif", nullptr, [&](Event& e) {
            auto* shipment = dynamic_cast<ShipmentEvent*>(&e);
            QVERIFY(shipment);
            QCOMPARE(e.target(), tree.mid);
            seenRef = shipment->ref;
            seenExpe = e.field("expe");
        });
        ShipmentEvent event("goToExpeNotif", "R-1");
        event.setField("expe", 42);
        EventDispatcher::dispatchEvent(tree.leaf, event);
        QCOMPARE(seenRef, "R-1");
        QCOMPARE(seenExpe, QVariant(42));
        // The stop stays on the original. The clone was made after it and still reached the root,
        // so a clone starts with propagation running.
        QVERIFY(event.isPropagationStopped());
    }
};

QTEST_MAIN(TestEventDispatcher)
#include "tst_EventDispatcher.moc"
