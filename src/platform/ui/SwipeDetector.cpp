/*
 * Turns mouse and touch strokes in a window into swipes for the QML items that registered for
 * them. An event filter on the window hands the start and finish of a stroke to begin() and end();
 * end() has offsetsFor() judge the distance and time, then calls the handlers of the items under
 * the start point. SwipeListener is the QML side: it keeps one target registered with the detector
 * of its parent item's window and re-registers when that window or its enabled flag changes.
 */
#include "platform/ui/SwipeDetector.h"

#include "platform/ui/UiLog.h"

#include <QMouseEvent>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace nimbi::ui {

// The detector is looked up among the window's direct children, so listeners in the same window
// share one; the window owns it as its QObject parent. A null window gives null, which callers
// must expect.
SwipeDetector* SwipeDetector::of(QQuickWindow* window) {
    if (!window) return nullptr;
    if (auto* d = window->findChild<SwipeDetector*>(QString(), Qt::FindDirectChildrenOnly))
        return d;
    return new SwipeDetector(window);
}

SwipeDetector::SwipeDetector(QQuickWindow* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

// Each axis is judged alone. A stroke of (100, -60) gives (1, -1), as 60 reaches the minimum
// distance and over half of 100; (200, 80) gives (1, 0), as 80 is less than half of 200. A stroke
// of exactly 600 ms still counts.
QPoint SwipeDetector::offsetsFor(const QPointF& from, const QPointF& to, qint64 durationMs) {
    if (durationMs > MAX_DURATION_MS) return {};
    const qreal dx = to.x() - from.x();
    const qreal dy = to.y() - from.y();
    const qreal ax = std::abs(dx), ay = std::abs(dy);
    const auto axis = [](qreal d, qreal a, qreal other) {
        if (a < MIN_DISTANCE || a < MIN_AXIS_SHARE * other) return 0;
        return d < 0 ? -1 : 1;
    };
    return QPoint(axis(dx, ax, ay), axis(dy, ay, ax));
}

// Ids start at 1 and are not reused, so SwipeListener can take 0 to mean that it has no
// registration.
quint64 SwipeDetector::addTarget(QQuickItem* item, Handler handler) {
    const quint64 id = nextId_++;
    targets_.append({id, item, std::move(handler)});
    return id;
}

void SwipeDetector::removeTarget(quint64 id) {
    targets_.removeIf([id](const Target& t) { return t.id == id; });
}

bool SwipeDetector::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            // Mouse events that arrive during a touch stroke would restart or finish it at the
            // wrong point, so they are ignored until the touch ends.
            if (touchStroke_ || me->button() != Qt::LeftButton) break;
            if (me->device() && me->device()->type() == QInputDevice::DeviceType::TouchScreen)
                break;  // the touch stroke itself is followed
            if (event->type() == QEvent::MouseButtonPress)
                begin(me->scenePosition(), me->timestamp());
            else
                end(me->scenePosition(), me->timestamp());
            break;
        }
        case QEvent::TouchBegin: {
            auto* te = static_cast<QTouchEvent*>(event);
            if (te->points().isEmpty()) break;
            touchStroke_ = true;
            begin(te->points().first().scenePosition(), te->timestamp());
            break;
        }
        case QEvent::TouchEnd: {
            auto* te = static_cast<QTouchEvent*>(event);
            // Cleared even when the event carries no points; otherwise later mouse strokes would
            // stay blocked.
            touchStroke_ = false;
            if (!te->points().isEmpty()) end(te->points().first().scenePosition(), te->timestamp());
            break;
        }
        case QEvent::TouchCancel:
            touchStroke_ = false;
            tracking_ = false;
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);  // never takes the stroke
}

void SwipeDetector::begin(const QPointF& scenePos, quint64 timestamp) {
    tracking_ = true;
    start_ = scenePos;
    startTime_ = timestamp;
}

void SwipeDetector::end(const QPointF& scenePos, quint64 timestamp) {
    // A release with no recorded press, or one after a cancelled touch, has no start point to
    // measure from.
    if (!tracking_) return;
    tracking_ = false;
    // The events' own times: what the finger did, not when we got to see it.
    const qint64 duration = timestamp >= startTime_ ? qint64(timestamp - startTime_) : 0;
    const QPoint offsets = offsetsFor(start_, scenePos, duration);
    if (offsets.isNull()) return;

    // Destroyed items leave null pointers behind; they must go before the loop below dereferences
    // them.
    targets_.removeIf([](const Target& t) { return !t.item; });
    // Each registered item under the start point, deepest first.
    QList<std::pair<int, Target>> hits;
    for (const Target& t : targets_) {
        QQuickItem* item = t.item;
        if (item->window() != window_ || !item->isVisible()) continue;
        if (!item->contains(item->mapFromScene(start_))) continue;
        int depth = 0;
        for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) ++depth;
        // The target is copied, handler included, so handlers may add or remove targets while the
        // swipe is being delivered.
        hits.append({depth, t});
    }
    // The stable sort keeps registration order among items of equal depth.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, t] : hits) {
        Q_UNUSED(depth);
        // An earlier handler may have closed the screen of a later one.
        const quint64 id = t.id;
        if (!t.item || std::none_of(targets_.cbegin(), targets_.cend(),
                                    [id](const Target& x) { return x.id == id; }))
            continue;
        // A throwing handler neither keeps the swipe from the remaining items nor lets its
        // exception out into Qt's event delivery.
        try {
            t.handler(offsets.x(), offsets.y());
        } catch (const std::exception& ex) {
            qCWarning(lcUi) << "Swipe listener failed:" << ex.what();
        } catch (...) {
            qCWarning(lcUi) << "Swipe listener failed";
        }
    }
}

SwipeListener::SwipeListener(QObject* parent) : QObject(parent) {}

SwipeListener::~SwipeListener() {
    if (detector_ && id_) detector_->removeTarget(id_);
}

void SwipeListener::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    emit enabledChanged();
    update();
}

void SwipeListener::componentComplete() {
    complete_ = true;
    // With a parent that is not a QQuickItem, item_ stays null and the listener never registers.
    item_ = qobject_cast<QQuickItem*>(parent());
    if (item_) connect(item_, &QQuickItem::windowChanged, this, &SwipeListener::update);
    update();
}

// Brings the registration in line with the present state: a target is wanted only while the
// listener is enabled and its item is in a window.
void SwipeListener::update() {
    if (!complete_) return;
    SwipeDetector* wanted = enabled_ && item_ ? SwipeDetector::of(item_->window()) : nullptr;
    if (wanted == detector_ && (id_ || !wanted)) return;
    // An id means something only to the detector that issued it, so the old target is removed
    // before detector_ changes.
    if (detector_ && id_) detector_->removeTarget(id_);
    id_ = 0;
    detector_ = wanted;
    if (detector_) id_ = detector_->addTarget(item_, [this](int x, int y) { emit swipe(x, y); });
}

}  // namespace nimbi::ui
