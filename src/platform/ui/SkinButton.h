#pragma once

#include "platform/ui/SkinHost.h"

namespace nimbi::ui {

// A skinnable button: the whole item is its hit area, transparent parts of the
// skin included. Skin states "up", "over" (desktop hover), "down" and
// "disabled", with the suffix "AndSelected" while selected. A toggle button
// flips `selected` on each click. A press taken over by another item (a list
// that starts scrolling under the finger) goes back to the rest look, no click.
class SkinButton : public nimbi::ui::SkinHost {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultSkin", "qrc:/Nimbi/Platform/Ui/SkinButtonSkin.qml")
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool toggle READ toggle WRITE setToggle NOTIFY toggleChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)

public:
    explicit SkinButton(QQuickItem* parent = nullptr);

    QString label() const { return label_; }
    void setLabel(const QString& label);
    bool toggle() const { return toggle_; }
    void setToggle(bool toggle);
    bool selected() const { return selected_; }
    void setSelected(bool selected);
    bool pressed() const { return pressed_; }
    bool hovered() const { return hovered_; }

signals:
    void labelChanged();
    void toggleChanged();
    void selectedChanged();
    void pressedChanged();
    void hoveredChanged();
    void clicked();

protected:
    QString currentSkinState() const override;
    // Runs before clicked() is emitted.
    virtual void onClick() {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    void setPressed(bool pressed);
    void setHovered(bool hovered);
    void click();

    QString label_;
    bool toggle_ = false;
    bool selected_ = false;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace nimbi::ui
