/*
 * Keeps one process-wide registry of listeners and runs them along an object's parent chain.
 * Entries are grouped by target object, and a second table leads from a listener id back to its
 * target; adding and removing must change both together. Connections to QObject::destroyed clean
 * up when a target or an owner goes away. A dispatch fixes the chain, then has invoke() run each
 * object's matching listeners from a snapshot, so listeners may add or remove registrations
 * meanwhile. The registry has no lock, so its users must stay on one thread.
 */
#include "platform/events/EventDispatcher.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <exception>
#include <memory>

namespace nimbi::events {

Q_LOGGING_CATEGORY(lcEvents, "nimbi.events")

namespace {

struct Entry {
    ListenerId id = 0;
    QString type;
    bool capture = false;
    int priority = 0;
    Listener listener;
    QPointer<QObject> owner;
    // Tells an owner that was destroyed from one never given, since the guarded pointer is null in
    // both cases.
    bool owned = false;
    QByteArray key;
    // A running dispatch may still hold this entry in its snapshot; the flag makes it skip the
    // entry.
    bool removed = false;
    QMetaObject::Connection ownerWatch;
};

struct TargetListeners {
    QList<std::shared_ptr<Entry>> entries;  // by priority, highest first
    QMetaObject::Connection targetWatch;
};

struct Registry {
    QHash<const QObject*, TargetListeners> byTarget;
    QHash<ListenerId, const QObject*> targetOf;
    ListenerId nextId = 1;
    // A plain static outside the object, so it can still be read after the registry is destroyed
    // at program exit; QObjects that die later then skip the cleanup.
    static inline bool alive = false;

    Registry() { alive = true; }
    ~Registry() { alive = false; }
};

Registry& registry() {
    static Registry r;
    return r;
}

void drop(Entry& entry) {
    entry.removed = true;
    QObject::disconnect(entry.ownerWatch);
}

void dropTarget(const QObject* target) {
    if (!Registry::alive) return;
    Registry& r = registry();
    auto it = r.byTarget.find(target);
    if (it == r.byTarget.end()) return;
    QObject::disconnect(it->targetWatch);
    // The entries are moved out so that the table is already consistent when they are released at
    // the end, which may destroy whatever their listeners captured.
    const auto entries = std::move(it->entries);
    r.byTarget.erase(it);
    for (const auto& e : entries) {
        r.targetOf.remove(e->id);
        drop(*e);
    }
}

std::shared_ptr<Entry> findKeyed(const QObject* target, const QString& type, const QObject* owner,
                                 const QByteArray& key, bool capture) {
    const auto it = registry().byTarget.constFind(target);
    if (it == registry().byTarget.cend()) return {};
    for (const auto& e : it->entries)
        if (e->owned && e->owner == owner && e->key == key && e->type == type &&
            e->capture == capture)
            return e;
    return {};
}

ListenerId add(QObject* target, const QString& type, QObject* owner, QByteArray key,
               Listener listener, bool capture, int priority) {
    if (!target || !listener || type.isEmpty()) {
        qCWarning(lcEvents) << "Ignoring a listener without target, type or function";
        return 0;
    }
    Registry& r = registry();
    auto entry = std::make_shared<Entry>();
    entry->id = r.nextId++;
    entry->type = type;
    entry->capture = capture;
    entry->priority = priority;
    entry->listener = std::move(listener);
    entry->owner = owner;
    entry->owned = owner != nullptr;
    entry->key = std::move(key);
    if (owner) {
        // The lambda holds only the id, so it does not keep the entry alive, and an id already
        // removed is simply not found.
        const ListenerId id = entry->id;
        entry->ownerWatch = QObject::connect(owner, &QObject::destroyed,
                                             [id] { EventDispatcher::removeEventListener(id); });
    }

    TargetListeners& listeners = r.byTarget[target];
    if (!listeners.targetWatch)
        listeners.targetWatch =
            QObject::connect(target, &QObject::destroyed, [target] { dropTarget(target); });
    // Passes entries of equal priority, which keeps the registration order: with 5, 0, 0 in the
    // list, a new 0 goes last and a new 3 goes right after the 5.
    auto pos = listeners.entries.begin();
    while (pos != listeners.entries.end() && (*pos)->priority >= priority) ++pos;
    listeners.entries.insert(pos, entry);
    r.targetOf.insert(entry->id, target);
    return entry->id;
}

// Runs the listeners of one object for one phase. Returns whether the event
// goes on to the next object.
bool invoke(QObject* node, Event::Phase phase, Event& event,
            void (*enter)(Event&, QObject*, Event::Phase)) {
    if (!node) return true;  // destroyed since the dispatch began
    QList<std::shared_ptr<Entry>> snapshot;
    {
        // The iterator ends with this block, because a listener that adds or removes registrations
        // can invalidate it.
        const auto it = registry().byTarget.constFind(node);
        if (it == registry().byTarget.cend()) return true;
        const bool capture = phase == Event::Capturing;
        for (const auto& e : it->entries)
            if (e->capture == capture && e->type == event.type()) snapshot.append(e);
    }
    for (const auto& e : snapshot) {
        // Checked right before the call, as an earlier listener in this same snapshot may have
        // removed this one or destroyed its owner.
        if (e->removed || (e->owned && !e->owner)) continue;
        enter(event, node, phase);
        try {
            e->listener(event);
        } catch (const std::exception& ex) {
            qCWarning(lcEvents).noquote()
                << "A listener of" << event.type() << "failed:" << ex.what();
        } catch (...) {
            qCWarning(lcEvents).noquote()
                << "A listener of" << event.type() << "failed with an unknown exception";
        }
        // stopPropagation() alone lets the remaining listeners here run and shows only in the
        // return value.
        if (event.isImmediatePropagationStopped()) break;
    }
    return !event.isPropagationStopped();
}

}  // namespace

ListenerId EventDispatcher::addEventListener(QObject* target, const QString& type, QObject* owner,
                                             Listener listener, bool useCapture, int priority) {
    return add(target, type, owner, {}, std::move(listener), useCapture, priority);
}

ListenerId EventDispatcher::addKeyedListener(QObject* target, const QString& type, QObject* owner,
                                             const QByteArray& key, Listener listener,
                                             bool useCapture, int priority) {
    if (!owner) {
        qCWarning(lcEvents) << "Ignoring a keyed listener without owner";
        return 0;
    }
    if (const auto existing = findKeyed(target, type, owner, key, useCapture)) return existing->id;
    return add(target, type, owner, key, std::move(listener), useCapture, priority);
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    if (!Registry::alive) return false;
    Registry& r = registry();
    const auto t = r.targetOf.constFind(id);
    if (t == r.targetOf.cend()) return false;
    const QObject* target = *t;
    r.targetOf.erase(t);
    auto it = r.byTarget.find(target);
    if (it == r.byTarget.end()) return false;
    for (auto e = it->entries.begin(); e != it->entries.end(); ++e) {
        if ((*e)->id != id) continue;
        const auto entry = *e;  // keeps it alive past the erase
        it->entries.erase(e);
        drop(*entry);
        break;
    }
    if (it->entries.isEmpty()) {
        QObject::disconnect(it->targetWatch);
        r.byTarget.erase(it);
    }
    return true;
}

bool EventDispatcher::removeKeyedListener(QObject* target, const QString& type, QObject* owner,
                                          const QByteArray& key, bool useCapture) {
    const auto entry = findKeyed(target, type, owner, key, useCapture);
    return entry && removeEventListener(entry->id);
}

void EventDispatcher::removeAllEventListeners(QObject* target) {
    dropTarget(target);
}

bool EventDispatcher::isRegistered(ListenerId id) {
    return Registry::alive && registry().targetOf.contains(id);
}

bool EventDispatcher::hasEventListener(const QObject* target, const QString& type) {
    const auto it = registry().byTarget.constFind(target);
    if (it == registry().byTarget.cend()) return false;
    for (const auto& e : it->entries)
        if (e->type == type && !(e->owned && !e->owner)) return true;
    return false;
}

bool EventDispatcher::canReachListener(const QObject* target, const QString& type) {
    for (const QObject* o = target; o; o = parentInFlow(o))
        if (hasEventListener(o, type)) return true;
    return false;
}

QObject* EventDispatcher::parentInFlow(const QObject* object) {
    if (!object) return nullptr;
    if (const auto* item = qobject_cast<const QQuickItem*>(object)) {
        // The visual parent comes first. An item without one ends the flow unless it is its
        // window's content item; its QObject parent is not tried.
        if (QQuickItem* parent = item->parentItem()) return parent;
        // The window's root item leads on to the window itself.
        QQuickWindow* window = item->window();
        return window && window->contentItem() == item ? window : nullptr;
    }
    return object->parent();
}

bool EventDispatcher::dispatchEvent(QObject* target, Event& event) {
    if (!target) {
        qCWarning(lcEvents).noquote() << "Cannot dispatch" << event.type() << "without a target";
        return false;
    }
    // The clone takes the flags set by this dispatch; the caller's event keeps those of its first
    // one, so only the return value tells whether the default was prevented now.
    if (event.dispatched_) {
        const auto fresh = event.clone();
        return dispatchEvent(target, *fresh);
    }

    QList<QPointer<QObject>> chain;  // parent first, root last
    for (QObject* o = parentInFlow(target); o; o = parentInFlow(o)) chain.append(o);

    // A lambda in a member function shares EventDispatcher's friend access to Event, which
    // invoke() lacks as a free function; capturing nothing, it converts to the plain function
    // pointer.
    auto enter = [](Event& e, QObject* node, Event::Phase phase) {
        e.currentTarget_ = node;
        e.phase_ = phase;
    };
    event.dispatched_ = true;
    event.target_ = target;
    // Listeners may destroy the target: the guard then becomes null and invoke() skips it, while
    // the event can still go on to the parents.
    const QPointer<QObject> targetGuard(target);

    bool goOn = true;
    // With the chain [parent, root] this loop runs index 1, then 0, and the bubble loop below runs
    // 0, then 1.
    for (qsizetype i = chain.size() - 1; goOn && i >= 0; --i)
        goOn = invoke(chain[i], Event::Capturing, event, enter);
    if (goOn) goOn = invoke(targetGuard, Event::AtTarget, event, enter);
    if (event.bubbles())
        for (qsizetype i = 0; goOn && i < chain.size(); ++i)
            goOn = invoke(chain[i], Event::Bubbling, event, enter);

    // Only the position in the flow is cleared; the target and the flags stay readable for the
    // caller.
    event.currentTarget_.clear();
    event.phase_ = Event::None;
    return !event.isDefaultPrevented();
}

bool EventDispatcher::dispatchEvent(QObject* target, const QString& type, const QVariantMap& fields,
                                    bool bubbles, bool cancelable) {
    Event event(type, bubbles, cancelable, fields);
    return dispatchEvent(target, event);
}

}  // namespace nimbi::events
