#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlParserStatus>

#include <functional>

class QQuickItem;
class QQuickWindow;

namespace nimbi::ui {

// Swipe gestures of one window. It watches the strokes of mouse and touch without
// taking them (a list under the finger keeps scrolling); a short, quick stroke
// is a swipe with a signed offset per axis: -1 (left / up), 0 or +1 (right /
// down); a diagonal stroke sets both. The swipe goes to the deepest registered
// item under the stroke's start, then to each registered item above it.
class SwipeDetector : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(int offsetX, int offsetY)>;

    // Strokes shorter than this, in logical pixels, are no swipe on that axis.
    static constexpr qreal MIN_DISTANCE = 60;
    // On a diagonal, the shorter axis must still be this share of the longer one.
    static constexpr qreal MIN_AXIS_SHARE = 0.5;
    // Strokes slower than this, in milliseconds, are drags, not swipes.
    static constexpr qint64 MAX_DURATION_MS = 600;

    static SwipeDetector* of(QQuickWindow* window);

    // The offsets of a stroke from `from` to `to`; (0, 0) for no swipe.
    static QPoint offsetsFor(const QPointF& from, const QPointF& to, qint64 durationMs);

    // `handler` hears the swipes that start over `item`, until removed or until
    // `item` is destroyed.
    quint64 addTarget(QQuickItem* item, Handler handler);
    void removeTarget(quint64 id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SwipeDetector(QQuickWindow* window);
    void begin(const QPointF& scenePos, quint64 timestamp);
    void end(const QPointF& scenePos, quint64 timestamp);

    struct Target {
        quint64 id;
        QPointer<QQuickItem> item;
        Handler handler;
    };
    QPointer<QQuickWindow> window_;
    QList<Target> targets_;
    quint64 nextId_ = 1;
    bool tracking_ = false;
    bool touchStroke_ = false;
    QPointF start_;
    quint64 startTime_ = 0;
};

// Swipes in QML on the parent item while enabled:
//   SwipeListener { onSwipe: (offsetX, offsetY) => ... }
class SwipeListener : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit SwipeListener(QObject* parent = nullptr);
    ~SwipeListener() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void enabledChanged();
    void swipe(int offsetX, int offsetY);

private:
    void update();

    bool enabled_ = true;
    bool complete_ = false;
    QPointer<QQuickItem> item_;
    QPointer<SwipeDetector> detector_;
    quint64 id_ = 0;
};

}  // namespace nimbi::ui
