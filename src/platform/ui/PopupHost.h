#pragma once

#include "platform/ui/SkinContainer.h"

#include <QQuickWindow>
#include <QVariant>

namespace nimbi::ui {

// A skinnable pop-up container: open(owner, modal) puts it in the pop-up layer
// of the owner's window, over the application (with an input blocker under it
// when modal); close(commit, data) takes it out again. While closed it is on no
// stage. While open it takes every click, touch and wheel turn that lands on it,
// its empty parts included: nothing goes through to what lies beneath. Skin
// states "normal", "disabled", "closed", "disabledAndClosed";
// required skin part `chrome`, the framed body.
//
// When closing starts a transition of the skin (a fade), the pop-up stays in the
// layer until the transition ends. The layer holds no reference once it is
// closed and nothing of the stage calls it any more: the pop-up belongs to
// whoever made it (a pop-up made from script with no parent is collected when
// its maker lets it go).
class PopupHost : public nimbi::ui::SkinContainer {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultSkin", "qrc:/Nimbi/Platform/Ui/PopupSkin.qml")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(bool modal READ modal NOTIFY isOpenChanged)
    Q_PROPERTY(bool onStage READ onStage NOTIFY onStageChanged)
    Q_PROPERTY(QQuickItem* owner READ owner NOTIFY ownerChanged)
    Q_PROPERTY(QQuickItem* chrome READ chrome NOTIFY chromeChanged)
    Q_PROPERTY(bool centred READ centred WRITE setCentred NOTIFY centredChanged)

public:
    explicit PopupHost(QQuickItem* parent = nullptr);
    ~PopupHost() override;

    Q_INVOKABLE void open(QQuickItem* owner, bool modal = false);
    Q_INVOKABLE void close(bool commit = false, const QVariant& data = {});

    bool isOpen() const { return open_; }
    bool modal() const { return modal_; }
    bool onStage() const { return stage_ != nullptr; }
    QQuickItem* owner() const { return owner_; }
    QQuickItem* chrome() const { return chrome_; }
    // Centred on the window while open (whole pixels, never at a negative
    // offset), again at each resize of the window; off by default.
    bool centred() const { return centred_; }
    void setCentred(bool centred);
    // The window the pop-up stands in, nullptr while it is on no stage.
    QQuickWindow* stage() const { return stage_; }

signals:
    void isOpenChanged();
    void onStageChanged();
    void ownerChanged();
    void chromeChanged();
    void centredChanged();
    void opened();
    void closed(bool commit, const QVariant& data);

protected:
    QList<PartDeclaration> skinParts() const override;
    QString currentSkinState() const override;
    void attachPart(const QByteArray& name, QObject* part) override;
    void detachPart(const QByteArray& name, QObject* part) override;
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    // Hooks of the subclasses: the pop-up has entered / left the layer of a window.
    virtual void addedToStage() {}
    virtual void removedFromStage() {}
    // The chrome part was made or replaced.
    virtual void chromeReady() {}

private slots:
    void finishCloseIfIdle();

private:
    bool skinTransitionRunning(bool connectEnd);
    void leaveStage();
    void centreInStage();

    bool open_ = false;
    bool modal_ = false;
    bool closing_ = false;
    bool centred_ = false;
    QList<QMetaObject::Connection> centring_;
    QPointer<QQuickItem> owner_;
    QPointer<QQuickItem> chrome_;
    QPointer<QQuickWindow> stage_;
};

}  // namespace nimbi::ui
