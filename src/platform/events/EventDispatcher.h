#pragma once

#include "platform/events/Event.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <cstring>
#include <functional>

namespace nimbi::events {

Q_DECLARE_LOGGING_CATEGORY(lcEvents)

using Listener = std::function<void(Event&)>;
// Names one registration; 0 is never a registration.
using ListenerId = quint64;

// The event flow over QObjects. Listeners are registered per target object, for
// one event type, in the capture phase or in the target-and-bubble phases, with
// a priority (higher first; equal priorities in the order of registration).
// A dispatch runs the capture listeners from the root of the target's parent
// chain down to its parent, then the target's listeners, then, when the event
// bubbles, the bubble listeners from the parent up to the root. The parent
// chain follows parentItem() for Qt Quick items (up to their window) and
// parent() for other objects; it is fixed when the dispatch starts.
//
// A listener added during a dispatch is heard from the next dispatch on; one
// removed during a dispatch is not called any more. Objects destroyed during a
// dispatch are skipped. A listener that throws is logged and the dispatch goes
// on. Everything happens on the UI thread.
class EventDispatcher {
public:
    // A listener that lives as long as `owner` (nullptr: until removed). Each call
    // adds a new registration.
    static ListenerId addEventListener(QObject* target, const QString& type, QObject* owner,
                                       Listener listener, bool useCapture = false,
                                       int priority = 0);

    // A member function of `receiver`; at most one registration per (type,
    // receiver and method, phase): a second add gives the first one's id and
    // changes nothing, its priority included.
    template <typename T>
    static ListenerId addEventListener(QObject* target, const QString& type, T* receiver,
                                       void (T::*method)(Event&), bool useCapture = false,
                                       int priority = 0) {
        return addKeyedListener(
            target, type, receiver, keyOf(method),
            [receiver, method](Event& event) { (receiver->*method)(event); }, useCapture, priority);
    }

    // A listener with an identity of its own: `key` together with `owner` names
    // it, and it is registered at most once per (type, owner and key, phase).
    static ListenerId addKeyedListener(QObject* target, const QString& type, QObject* owner,
                                       const QByteArray& key, Listener listener,
                                       bool useCapture = false, int priority = 0);

    static bool removeEventListener(ListenerId id);
    template <typename T>
    static bool removeEventListener(QObject* target, const QString& type, T* receiver,
                                    void (T::*method)(Event&), bool useCapture = false) {
        return removeKeyedListener(target, type, receiver, keyOf(method), useCapture);
    }
    static bool removeKeyedListener(QObject* target, const QString& type, QObject* owner,
                                    const QByteArray& key, bool useCapture = false);
    // Drops every registration on `target`.
    static void removeAllEventListeners(QObject* target);

    static bool isRegistered(ListenerId id);
    // Whether `target` itself has a listener for `type`, in either phase.
    static bool hasEventListener(const QObject* target, const QString& type);
    // Whether dispatching `type` on `target` could reach a listener: one on the
    // target or on any object of its parent chain.
    static bool canReachListener(const QObject* target, const QString& type);

    // Dispatches `event` on `target`; an event that was dispatched before goes as
    // a fresh clone. Returns false when a listener prevented the default action.
    static bool dispatchEvent(QObject* target, Event& event);
    static bool dispatchEvent(QObject* target, const QString& type, const QVariantMap& fields = {},
                              bool bubbles = false, bool cancelable = false);

    // The next object up the event flow from `object`, or nullptr at the root.
    static QObject* parentInFlow(const QObject* object);

private:
    template <typename M>
    static QByteArray keyOf(M method) {
        QByteArray key(sizeof(method), Qt::Uninitialized);
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }
};

}  // namespace nimbi::events
