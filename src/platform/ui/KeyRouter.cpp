/*
 * Catches key presses and releases as an event filter on a window and offers the device keys among
 * them to registered listeners. Each window has one KeyRouter, which keeps its listeners sorted by
 * priority, so that routing only walks the list. KeyListener registers itself with the router of
 * its parent item's window and moves or withdraws that registration when the window, the priority
 * or its active state changes.
 */
#include "platform/ui/KeyRouter.h"

#include "platform/ui/UiLog.h"

#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace nimbi::ui {

DeviceKey::Key DeviceKey::fromQt(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Back:
            return Back;
        case Qt::Key_Menu:
            return Menu;
        case Qt::Key_Enter:
        case Qt::Key_Return:
        case Qt::Key_Select:
            return Enter;
        default:
            return None;
    }
}

// The router is a direct child of the window: that is how it is found again, and why it is
// destroyed with the window.
KeyRouter* KeyRouter::of(QQuickWindow* window) {
    if (!window) return nullptr;
    if (auto* r = window->findChild<KeyRouter*>(QString(), Qt::FindDirectChildrenOnly)) return r;
    return new KeyRouter(window);
}

KeyRouter::KeyRouter(QQuickWindow* window) : QObject(window) {
    window->installEventFilter(this);
}

quint64 KeyRouter::addListener(QObject* owner, int priority, Handler handler) {
    const quint64 id = nextId_++;
    Entry e{id, priority, owner, owner != nullptr, std::move(handler)};
    // After every entry of the same or a higher priority.
    auto at = std::find_if(listeners_.begin(), listeners_.end(),
                           [priority](const Entry& x) { return x.priority < priority; });
    // With priorities 5, 3, 3, 1 in the list, a new 3 goes in front of the 1.
    listeners_.insert(at, std::move(e));
    if (owner) connect(owner, &QObject::destroyed, this, [this, id] { removeListener(id); });
    return id;
}

void KeyRouter::removeListener(quint64 id) {
    listeners_.removeIf([id](const Entry& e) { return e.id == id; });
}

bool KeyRouter::route(DeviceKeyEvent& event) {
    // A snapshot: listeners may come and go while the event is handed round.
    QList<quint64> order;
    for (const Entry& e : listeners_) order.append(e.id);
    // Each id is looked up again, so a listener removed by an earlier one is skipped, and one
    // added meanwhile waits for the next event.
    for (quint64 id : order) {
        auto it = std::find_if(listeners_.cbegin(), listeners_.cend(),
                               [id](const Entry& e) { return e.id == id; });
        if (it == listeners_.cend() || (it->hasOwner && !it->owner)) continue;
        // A copy, because the handler may remove its own entry while it runs.
        const Handler handler = it->handler;
        try {
            handler(event);
        } catch (const std::exception& ex) {
            qCWarning(lcUi) << "Device key listener failed:" << ex.what();
        } catch (...) {
            qCWarning(lcUi) << "Device key listener failed";
        }
        if (event.isPropagationStopped()) break;
    }
    return event.isDefaultPrevented();
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const DeviceKey::Key key = DeviceKey::fromQt(keyEvent->key());
    if (key == DeviceKey::None || listeners_.isEmpty()) return false;
    DeviceKeyEvent deviceEvent(
        key, event->type() == QEvent::KeyPress ? DeviceKeyEvent::KEY_DOWN : DeviceKeyEvent::KEY_UP);
    // The event lives on the stack, so the JavaScript engine must not take it over and delete it.
    QQmlEngine::setObjectOwnership(&deviceEvent, QQmlEngine::CppOwnership);
    if (!route(deviceEvent)) return false;
    keyEvent->accept();
    return true;
}

KeyListener::KeyListener(QObject* parent) : QObject(parent) {}

KeyListener::~KeyListener() {
    if (router_ && id_) router_->removeListener(id_);
}

void KeyListener::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    emit activeChanged();
    update();
}

void KeyListener::setPriority(int priority) {
    if (priority_ == priority) return;
    priority_ = priority;
    emit priorityChanged();
    // The registration is dropped before update(), which would otherwise find the same router with
    // a valid id and return early, leaving the old priority in force.
    if (router_ && id_) {
        router_->removeListener(id_);
        id_ = 0;
    }
    update();
}

void KeyListener::componentComplete() {
    complete_ = true;
    item_ = qobject_cast<QQuickItem*>(parent());
    if (item_) connect(item_, &QQuickItem::windowChanged, this, &KeyListener::update);
    update();
}

void KeyListener::update() {
    if (!complete_) return;
    KeyRouter* wanted = active_ && item_ ? KeyRouter::of(item_->window()) : nullptr;
    // Nothing to do when already registered with the right router, or when none is wanted and none
    // is held.
    if (wanted == router_ && (id_ || !wanted)) return;
    if (router_ && id_) router_->removeListener(id_);
    id_ = 0;
    router_ = wanted;
    if (!router_) return;
    id_ = router_->addListener(this, priority_, [this](DeviceKeyEvent& e) {
        if (e.type() == DeviceKeyEvent::KEY_DOWN)
            emit keyDown(&e);
        else
            emit keyUp(&e);
    });
}

}  // namespace nimbi::ui
