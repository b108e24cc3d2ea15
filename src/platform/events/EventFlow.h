#pragma once

#include "platform/events/EventDispatcher.h"

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class QJSEngine;
class QQmlEngine;

namespace nimbi::events {

// An event as JavaScript listeners see it. It stands for the event only while
// the listener runs; kept beyond that, it answers with empty values.
class JsEvent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Events come from EventFlow")
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(bool bubbles READ bubbles CONSTANT)
    Q_PROPERTY(bool cancelable READ cancelable CONSTANT)
    Q_PROPERTY(QObject* target READ target CONSTANT)
    Q_PROPERTY(QObject* currentTarget READ currentTarget CONSTANT)
    Q_PROPERTY(int eventPhase READ eventPhase CONSTANT)
    Q_PROPERTY(QVariantMap fields READ fields CONSTANT)

public:
    explicit JsEvent(Event* event) : event_(event) {}
    void detach() { event_ = nullptr; }

    QString type() const { return event_ ? event_->type() : QString(); }
    bool bubbles() const { return event_ && event_->bubbles(); }
    bool cancelable() const { return event_ && event_->cancelable(); }
    QObject* target() const { return event_ ? event_->target() : nullptr; }
    QObject* currentTarget() const { return event_ ? event_->currentTarget() : nullptr; }
    int eventPhase() const { return event_ ? event_->eventPhase() : Event::None; }
    QVariantMap fields() const { return event_ ? event_->fields() : QVariantMap(); }

    Q_INVOKABLE QVariant field(const QString& name) const {
        return event_ ? event_->field(name) : QVariant();
    }
    Q_INVOKABLE void setField(const QString& name, const QVariant& value) {
        if (event_) event_->setField(name, value);
    }
    Q_INVOKABLE void stopPropagation() {
        if (event_) event_->stopPropagation();
    }
    Q_INVOKABLE void stopImmediatePropagation() {
        if (event_) event_->stopImmediatePropagation();
    }
    Q_INVOKABLE void preventDefault() {
        if (event_) event_->preventDefault();
    }
    Q_INVOKABLE bool isDefaultPrevented() const { return event_ && event_->isDefaultPrevented(); }

private:
    Event* event_;
};

// The event flow for QML, as the singleton EventFlow of the module Nimbi.Events:
//   EventFlow.addEventListener(target, "settings", function (event) {...}, false, 0)
//   EventFlow.dispatchEvent(item, "goToExpeNotif", { expe: row }, true)
// A JavaScript function is registered at most once per (target, type, phase).
// A listener that throws is logged and the dispatch goes on.
class EventFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Phase {
        None = Event::None,
        Capturing = Event::Capturing,
        AtTarget = Event::AtTarget,
        Bubbling = Event::Bubbling
    };
    Q_ENUM(Phase)

    explicit EventFlow(QJSEngine* engine, QObject* parent = nullptr);
    ~EventFlow() override;
    // One event flow per engine, owned by it.
    static EventFlow* create(QQmlEngine*, QJSEngine* engine) { return new EventFlow(engine); }

    // With an `owner` (typically the screen that registers), the listener goes
    // when the owner is destroyed; otherwise when the target is, or when removed.
    Q_INVOKABLE bool addEventListener(QObject* target, const QString& type,
                                      const QJSValue& listener, bool useCapture = false,
                                      int priority = 0, QObject* owner = nullptr);
    Q_INVOKABLE bool removeEventListener(QObject* target, const QString& type,
                                         const QJSValue& listener, bool useCapture = false);
    // Returns false when a listener prevented the default action.
    Q_INVOKABLE bool dispatchEvent(QObject* target, const QString& type,
                                   const QVariantMap& fields = {}, bool bubbles = false,
                                   bool cancelable = false);
    Q_INVOKABLE bool hasEventListener(QObject* target, const QString& type) const;
    Q_INVOKABLE bool canReachListener(QObject* target, const QString& type) const;

private:
    struct JsListener {
        QPointer<QObject> target;
        QString type;
        bool capture;
        QJSValue function;
        ListenerId id;
    };
    qsizetype find(QObject* target, const QString& type, const QJSValue& listener, bool capture);
    void call(const QJSValue& function, Event& event);

    QPointer<QJSEngine> engine_;
    QList<JsListener> listeners_;
};

// Registers the module Nimbi.Events 1.0 (the EventFlow singleton, JsEvent), as
// declared above.
void registerQmlTypes();

}  // namespace nimbi::events
