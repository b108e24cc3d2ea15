#pragma once

#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

namespace nimbi::ui {

// The layer of a window that pop-ups stand in: one item over the window's content,
// as large as the window, drawn above everything else. It takes no input itself;
// a modal pop-up gets an input blocker over the whole window, just under it.
class PopupLayer : public QQuickItem {
    Q_OBJECT

public:
    static constexpr qreal LAYER_Z = 1.0e6;

    // The layer of `window`, made on first use; nullptr without a window.
    static PopupLayer* of(QQuickWindow* window);

    // Puts `popup` on top of the layer, with a blocker under it when `modal`.
    void add(QQuickItem* popup, bool modal);
    void remove(QQuickItem* popup);
    bool holds(const QQuickItem* popup) const;
    bool hasBlockerFor(const QQuickItem* popup) const;
    // Whether a modal pop-up is open in this layer.
    bool hasModal() const;
    // Whether a modal pop-up is open in `window` (false without a layer).
    static bool modalOpenIn(const QQuickWindow* window);

private:
    explicit PopupLayer(QQuickWindow* window);
    void fit();

    QPointer<QQuickWindow> window_;
    QHash<const QQuickItem*, QPointer<QQuickItem>> blockers_;
};

}  // namespace nimbi::ui
