#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

namespace nimbi::events {

class EventDispatcher;

// One event of the app's event flow: dispatched on a target object, it travels
// from the root of the target's parent chain down to the target (capture), at
// the target, and back up when it bubbles. Free named fields carry the data of
// the dynamic events; subclasses carry their own and override clone().
class Event {
public:
    enum Phase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

    explicit Event(QString type, bool bubbles = false, bool cancelable = false,
                   QVariantMap fields = {});
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event();

    // A fresh event of the same kind and data, not yet dispatched. A subclass
    // returns its own kind: `return cloneAs(*this);`.
    virtual std::unique_ptr<Event> clone() const;

    const QString& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    QObject* target() const { return target_; }
    QObject* currentTarget() const { return currentTarget_; }
    Phase eventPhase() const { return phase_; }

    // No further object hears the event; the listeners of the current one do.
    void stopPropagation() { propagationStopped_ = true; }
    // No further listener hears the event, not even on the current object.
    void stopImmediatePropagation() {
        propagationStopped_ = true;
        immediateStopped_ = true;
    }
    bool isPropagationStopped() const { return propagationStopped_; }
    bool isImmediatePropagationStopped() const { return immediateStopped_; }

    // Cancels the default action; has no effect on an event that is not cancelable.
    void preventDefault() {
        if (cancelable_) defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    const QVariantMap& fields() const { return fields_; }
    QVariant field(const QString& name) const { return fields_.value(name); }
    bool hasField(const QString& name) const { return fields_.contains(name); }
    void setField(const QString& name, const QVariant& value) { fields_.insert(name, value); }

protected:
    template <typename T>
    static std::unique_ptr<Event> cloneAs(const T& event) {
        auto copy = std::make_unique<T>(event);
        copy->resetDispatchState();
        return copy;
    }
    void resetDispatchState();

private:
    friend class EventDispatcher;

    QString type_;
    bool bubbles_;
    bool cancelable_;
    QVariantMap fields_;
    QPointer<QObject> target_;
    QPointer<QObject> currentTarget_;
    Phase phase_ = None;
    bool dispatched_ = false;
    bool propagationStopped_ = false;
    bool immediateStopped_ = false;
    bool defaultPrevented_ = false;
};

}  // namespace nimbi::events
