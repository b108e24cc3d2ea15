#include "platform/ui/PopupHost.h"

#include "platform/ui/PopupLayer.h"

#include <QMouseEvent>
#include <QQmlInfo>
#include <QQmlListReference>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace nimbi::ui {

PopupHost::PopupHost(QQuickItem* parent) : SkinContainer(parent) {
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
}

PopupHost::~PopupHost() {
    if (stage_)
        if (PopupLayer* layer = PopupLayer::of(stage_)) layer->remove(this);
}

QList<SkinHost::PartDeclaration> PopupHost::skinParts() const {
    auto parts = SkinContainer::skinParts();
    parts.append({"chrome", true, PartKind::Item});
    return parts;
}

QString PopupHost::currentSkinState() const {
    if (open_) return isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
    return isEnabled() ? QStringLiteral("closed") : QStringLiteral("disabledAndClosed");
}

void PopupHost::attachPart(const QByteArray& name, QObject* part) {
    SkinContainer::attachPart(name, part);
    if (name != "chrome") return;
    chrome_ = qobject_cast<QQuickItem*>(part);
    emit chromeChanged();
    chromeReady();
}

void PopupHost::detachPart(const QByteArray& name, QObject* part) {
    SkinContainer::detachPart(name, part);
    if (name != "chrome") return;
    chrome_ = nullptr;
    emit chromeChanged();
}

void PopupHost::componentComplete() {
    // Declared inside a screen, a closed pop-up is on no stage; it stays owned by
    // the object it was declared in.
    if (!parent() && parentItem()) setParent(parentItem());
    // Out of the item tree, not hidden, and before the skin's first state is
    // applied: skin states save the values they change, and the children of a
    // hidden item read as invisible (a screen is still hidden while it is made).
    if (!open_) setParentItem(nullptr);
    SkinContainer::componentComplete();
}

// What its content does not take stops at the pop-up while it is open; a pop-up
// fading out lets it through.
void PopupHost::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(open_);
}

void PopupHost::touchEvent(QTouchEvent* event) {
    event->setAccepted(open_);
}

void PopupHost::wheelEvent(QWheelEvent* event) {
    event->setAccepted(open_);
}

void PopupHost::open(QQuickItem* owner, bool modal) {
    QQuickWindow* window = owner ? owner->window() : nullptr;
    if (!window) {
        qmlWarning(this) << "cannot open without an owner on a window";
        return;
    }
    const bool wasOpen = open_;
    closing_ = false;
    open_ = true;
    modal_ = modal;
    if (owner_ != owner) {
        owner_ = owner;
        emit ownerChanged();
    }
    applySkinNow();
    PopupLayer* layer = PopupLayer::of(window);
    const bool entering = stage_ != window || !layer->holds(this);
    if (entering && stage_ && stage_ != window) leaveStage();
    layer->add(this, modal);
    if (entering) {
        stage_ = window;
        emit onStageChanged();
        if (centred_) {
            centring_ << connect(window, &QWindow::widthChanged, this, &PopupHost::centreInStage)
                      << connect(window, &QWindow::heightChanged, this, &PopupHost::centreInStage)
                      << connect(this, &QQuickItem::widthChanged, this, &PopupHost::centreInStage)
                      << connect(this, &QQuickItem::heightChanged, this, &PopupHost::centreInStage);
            centreInStage();
        }
        addedToStage();
    }
    if (!wasOpen) {
        emit isOpenChanged();
        emit opened();
    }
}

void PopupHost::setCentred(bool centred) {
    if (centred_ == centred) return;
    centred_ = centred;
    emit centredChanged();
}

void PopupHost::centreInStage() {
    if (!stage_ || !open_) return;
    setPosition(QPointF(std::floor(std::max<qreal>(stage_->width() - width(), 0) / 2),
                        std::floor(std::max<qreal>(stage_->height() - height(), 0) / 2)));
}

void PopupHost::close(bool commit, const QVariant& data) {
    if (!open_) return;
    open_ = false;
    for (const auto& c : centring_) disconnect(c);
    centring_.clear();
    closing_ = true;
    if (stage_)
        if (PopupLayer* layer = PopupLayer::of(stage_); layer && layer->hasBlockerFor(this)) {
            // The blocker goes at once: the rest of the interface answers again
            // while the closing transition runs.
            layer->add(this, false);
        }
    updateSkinState();
    emit isOpenChanged();
    emit closed(commit, data);
    if (!skinTransitionRunning(true)) finishCloseIfIdle();
}

bool PopupHost::skinTransitionRunning(bool connectEnd) {
    QQuickItem* skin = skinItem();
    if (!skin) return false;
    QQmlListReference transitions(skin, "transitions");
    if (!transitions.isValid()) return false;
    bool running = false;
    for (qsizetype i = 0; i < transitions.count(); ++i) {
        QObject* t = transitions.at(i);
        if (!t || !t->property("running").toBool()) continue;
        running = true;
        if (connectEnd)
            connect(t, SIGNAL(runningChanged()), this, SLOT(finishCloseIfIdle()),
                    Qt::UniqueConnection);
    }
    return running;
}

void PopupHost::finishCloseIfIdle() {
    if (!closing_ || open_) return;
    if (skinTransitionRunning(false)) return;
    closing_ = false;
    leaveStage();
}

void PopupHost::leaveStage() {
    for (const auto& c : centring_) disconnect(c);
    centring_.clear();
    if (!stage_) return;
    if (PopupLayer* layer = PopupLayer::of(stage_)) layer->remove(this);
    stage_ = nullptr;
    emit onStageChanged();
    removedFromStage();
}

}  // namespace nimbi::ui
