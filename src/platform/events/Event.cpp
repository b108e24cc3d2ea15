/*
 * Builds an event and makes fresh copies of it: cloneAs() copies the whole object, then
 * resetDispatchState() clears what an earlier dispatch left, while type, flags and fields stay.
 */
#include "platform/events/Event.h"

namespace nimbi::events {

Event::Event(QString type, bool bubbles, bool cancelable, QVariantMap fields)
    : type_(std::move(type)),
      bubbles_(bubbles),
      cancelable_(cancelable),
      fields_(std::move(fields)) {}

Event::~Event() = default;

std::unique_ptr<Event> Event::clone() const {
    return cloneAs(*this);
}

void Event::resetDispatchState() {
    target_.clear();
    currentTarget_.clear();
    phase_ = None;
    dispatched_ = false;
    propagationStopped_ = false;
    immediateStopped_ = false;
    defaultPrevented_ = false;
}

}  // namespace nimbi::events
