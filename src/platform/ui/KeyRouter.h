#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

#include <functional>

class QQuickItem;
class QQuickWindow;

namespace nimbi::ui {

// The device keys as the views see them.
class DeviceKey : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("DeviceKey only holds constants")

public:
    enum Key { None = 0, Back = 1, Menu = 2, Enter = 3 };
    Q_ENUM(Key)

    // The device key of a Qt key code, None for every other key.
    static Key fromQt(int qtKey);
};

// One press ("keyDown") or release ("keyUp") of a device key, handed to the
// listeners in order of priority. stopPropagation() keeps it from the listeners
// that come after; preventDefault() cancels the platform's own action (BACK
// leaving the app on Android).
class DeviceKeyEvent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the key router")
    Q_PROPERTY(int key READ key CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(bool isDefaultPrevented READ isDefaultPrevented)

public:
    static inline const QString KEY_DOWN = QStringLiteral("keyDown");
    static inline const QString KEY_UP = QStringLiteral("keyUp");

    DeviceKeyEvent(DeviceKey::Key key, QString type) : key_(key), type_(std::move(type)) {}

    int key() const { return key_; }
    QString type() const { return type_; }
    bool isDefaultPrevented() const { return defaultPrevented_; }
    bool isPropagationStopped() const { return stopped_; }

    Q_INVOKABLE void stopPropagation() { stopped_ = true; }
    Q_INVOKABLE void preventDefault() { defaultPrevented_ = true; }

private:
    DeviceKey::Key key_;
    QString type_;
    bool defaultPrevented_ = false;
    bool stopped_ = false;
};

// Routes the device keys of one window to its listeners: higher priority first,
// equal priorities in the order they registered. A key whose default a listener
// prevented is consumed; any other goes on to the window as usual.
class KeyRouter : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(DeviceKeyEvent&)>;

    // The router of `window`, made on first use.
    static KeyRouter* of(QQuickWindow* window);

    // A listener that lives until removed or until `owner` is destroyed.
    quint64 addListener(QObject* owner, int priority, Handler handler);
    void removeListener(quint64 id);
    int listenerCount() const { return int(listeners_.size()); }

    // Runs the listeners for one key event; true when the default was prevented.
    bool route(DeviceKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyRouter(QQuickWindow* window);

    struct Entry {
        quint64 id;
        int priority;
        QPointer<QObject> owner;
        bool hasOwner;
        Handler handler;
    };
    QList<Entry> listeners_;
    quint64 nextId_ = 1;
};

// Device keys in QML, listening on the window of its parent item while active:
//   KeyListener { priority: 1; active: list.visible
//                 onKeyUp: (event) => { if (event.key === DeviceKey.Back) { ... } } }
class KeyListener : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(int priority READ priority WRITE setPriority NOTIFY priorityChanged)

public:
    explicit KeyListener(QObject* parent = nullptr);
    ~KeyListener() override;

    bool active() const { return active_; }
    void setActive(bool active);
    int priority() const { return priority_; }
    void setPriority(int priority);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void activeChanged();
    void priorityChanged();
    void keyDown(nimbi::ui::DeviceKeyEvent* event);
    void keyUp(nimbi::ui::DeviceKeyEvent* event);

private:
    void update();

    bool active_ = true;
    int priority_ = 0;
    bool complete_ = false;
    QPointer<QQuickItem> item_;
    QPointer<KeyRouter> router_;
    quint64 id_ = 0;
};

}  // namespace nimbi::ui
