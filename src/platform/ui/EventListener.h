#pragma once

#include "platform/events/EventFlow.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

namespace nimbi::ui {

// A listener of the event flow declared in QML, on its `target` (its parent when
// none is given), for one event type, in the capture phase or in the target and
// bubble phases, with a priority:
//   EventListener { type: "goToExpeNotif"; onHeard: (event) => { event.stopPropagation(); ... } }
// The event handed to `heard` stands for the event only while the handler runs.
class EventListener : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("platform/events/EventFlow.h")
    Q_PROPERTY(QObject* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(bool capture READ capture WRITE setCapture NOTIFY captureChanged)
    Q_PROPERTY(int priority READ priority WRITE setPriority NOTIFY priorityChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit EventListener(QObject* parent = nullptr);
    ~EventListener() override;

    QObject* target() const { return target_ ? target_.data() : parent(); }
    void setTarget(QObject* target);
    QString type() const { return type_; }
    void setType(const QString& type);
    bool capture() const { return capture_; }
    void setCapture(bool capture);
    int priority() const { return priority_; }
    void setPriority(int priority);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void targetChanged();
    void typeChanged();
    void captureChanged();
    void priorityChanged();
    void enabledChanged();
    void heard(nimbi::events::JsEvent* event);

private:
    void reregister();

    QPointer<QObject> target_;
    QString type_;
    bool capture_ = false;
    int priority_ = 0;
    bool enabled_ = true;
    bool complete_ = false;
    events::ListenerId id_ = 0;
};

}  // namespace nimbi::ui
