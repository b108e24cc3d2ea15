/*
 * Keeps at most one registration with the event dispatcher in step with the properties set from
 * QML. A setter that changes a value emits its signal and then calls reregister(), which removes
 * the old registration and adds a new one if the listener is enabled and has a target and a type.
 * Nothing is registered before componentComplete().
 */
#include "platform/ui/EventListener.h"

#include <QQmlEngine>

namespace nimbi::ui {

EventListener::EventListener(QObject* parent) : QObject(parent) {}

EventListener::~EventListener() {
    if (id_) events::EventDispatcher::removeEventListener(id_);
}

#define NIMBI_LISTENER_SETTER(Setter, Type, member, signal) \
    void EventListener::Setter(Type v) {                    \
        if (member == v) return;                            \
        member = v;                                         \
        emit signal();                                      \
        reregister();                                       \
    }
NIMBI_LISTENER_SETTER(setType, const QString&, type_, typeChanged)
NIMBI_LISTENER_SETTER(setCapture, bool, capture_, captureChanged)
NIMBI_LISTENER_SETTER(setPriority, int, priority_, priorityChanged)
NIMBI_LISTENER_SETTER(setEnabled, bool, enabled_, enabledChanged)
#undef NIMBI_LISTENER_SETTER

void EventListener::setTarget(QObject* target) {
    if (target_ == target) return;
    target_ = target;
    emit targetChanged();
    reregister();
}

void EventListener::componentComplete() {
    complete_ = true;
    reregister();
}

void EventListener::reregister() {
    // QML assigns the initial properties one by one; without this test each assignment could
    // register a listener with only some of them set.
    if (!complete_) return;
    if (id_) events::EventDispatcher::removeEventListener(id_);
    id_ = 0;
    QObject* on = target();
    if (!enabled_ || !on || type_.isEmpty()) return;
    id_ = events::EventDispatcher::addEventListener(
        on, type_, this,
        [this](events::Event& event) {
            auto* wrapper = new events::JsEvent(&event);
            QQmlEngine::setObjectOwnership(wrapper, QQmlEngine::JavaScriptOwnership);
            emit heard(wrapper);
            // The JavaScript engine owns the wrapper and may keep it after the handler, so its tie
            // to the event is cut here.
            wrapper->detach();
        },
        capture_, priority_);
}

}  // namespace nimbi::ui
