/*
 * Offers the event dispatcher to JavaScript. A script function is wrapped in a C++ listener owned
 * by this object, and a list kept here pairs the function with its listener id, since the
 * dispatcher cannot compare script functions. The list may lag behind: when a target or owner is
 * destroyed, only the dispatcher's registration goes at once, and find() sweeps the stale record
 * at its next call. During a dispatch, call() hands the script a JsEvent that stands for the
 * event.
 */
#include "platform/events/EventFlow.h"

#include <QJSEngine>
#include <QQmlEngine>

// Qt's build tools generate this function in the global namespace, so it is declared before the
// namespace opens.
void qml_register_types_Nimbi_Events();

namespace nimbi::events {

EventFlow::EventFlow(QJSEngine* engine, QObject* parent) : QObject(parent), engine_(engine) {}

EventFlow::~EventFlow() {
    // The functions belong to the engine: let them go while it is still there.
    for (const JsListener& l : std::as_const(listeners_))
        EventDispatcher::removeEventListener(l.id);
    listeners_.clear();
}

qsizetype EventFlow::find(QObject* target, const QString& type, const QJSValue& listener,
                          bool capture) {
    listeners_.removeIf([](const JsListener& l) { return !EventDispatcher::isRegistered(l.id); });
    for (qsizetype i = 0; i < listeners_.size(); ++i) {
        const JsListener& l = listeners_[i];
        if (l.target == target && l.capture == capture && l.type == type &&
            l.function.strictlyEquals(listener))
            return i;
    }
    return -1;
}

bool EventFlow::addEventListener(QObject* target, const QString& type, const QJSValue& listener,
                                 bool useCapture, int priority, QObject* owner) {
    if (!target || !listener.isCallable()) {
        qCWarning(lcEvents).noquote()
            << "addEventListener(" << type << ") needs a target and a function";
        return false;
    }
    if (find(target, type, listener, useCapture) >= 0) return false;
    const ListenerId id = EventDispatcher::addEventListener(
        target, type, this, [this, listener](Event& event) { call(listener, event); }, useCapture,
        priority);
    if (!id) return false;
    // The dispatcher knows this object as the owner, so the script's owner needs a watch of its
    // own; if the listener was removed earlier, the id is unknown and nothing happens.
    if (owner)
        connect(owner, &QObject::destroyed, this,
                [id] { EventDispatcher::removeEventListener(id); });
    listeners_.append({target, type, useCapture, listener, id});
    return true;
}

bool EventFlow::removeEventListener(QObject* target, const QString& type, const QJSValue& listener,
                                    bool useCapture) {
    const qsizetype i = find(target, type, listener, useCapture);
    if (i < 0) return false;
    const ListenerId id = listeners_.takeAt(i).id;
    return EventDispatcher::removeEventListener(id);
}

bool EventFlow::dispatchEvent(QObject* target, const QString& type, const QVariantMap& fields,
                              bool bubbles, bool cancelable) {
    return EventDispatcher::dispatchEvent(target, type, fields, bubbles, cancelable);
}

bool EventFlow::hasEventListener(QObject* target, const QString& type) const {
    return EventDispatcher::hasEventListener(target, type);
}

bool EventFlow::canReachListener(QObject* target, const QString& type) const {
    return EventDispatcher::canReachListener(target, type);
}

void EventFlow::call(const QJSValue& function, Event& event) {
    if (!engine_) return;
    auto* wrapper = new JsEvent(&event);
    QJSEngine::setObjectOwnership(wrapper, QJSEngine::JavaScriptOwnership);
    const QJSValue result = function.call({engine_->newQObject(wrapper)});
    // The script may have stored the wrapper, which then outlives the event. Detached, it no
    // longer points at it, and the garbage collector deletes it later.
    wrapper->detach();
    // A throwing script yields an error value, not a C++ exception, so the dispatcher's catch
    // blocks do not see it and it is logged here.
    if (result.isError())
        qCWarning(lcEvents).noquote()
            << "A listener of" << event.type() << "failed:" << result.toString() << "(line"
            << result.property(QStringLiteral("lineNumber")).toInt() << ")";
}

void registerQmlTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    qml_register_types_Nimbi_Events();
}

}  // namespace nimbi::events
