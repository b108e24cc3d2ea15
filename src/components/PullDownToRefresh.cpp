/*
 * Turns the drags of a touch scroller into the state of a pull header and a refresh signal. Scroll
 * and drag notifications reach two slots, which hand the position to the tracker; changed()
 * compares the new state with the one taken beforehand and updates skin and bindings only on a
 * difference. Once a refresh has fired, the tracker ignores drags until it is armed again by a
 * refreshTerminated() call, a change in the provider's model or a new scroller.
 */
#include "components/PullDownToRefresh.h"

#include "platform/events/EventDispatcher.h"
#include "platform/i18n/ResourceManager.h"

#include <QAbstractItemModel>
#include <QQuickWindow>

namespace nimbi::components {

PullDownToRefresh::PullDownToRefresh(QQuickItem* parent) : ui::SkinHost(parent) {
    // Drawn over the list, it never takes the finger from it.
    setAcceptedMouseButtons(Qt::NoButton);
}

PullDownToRefresh::~PullDownToRefresh() {
    detach();
}

void PullDownToRefresh::componentComplete() {
    ui::SkinHost::componentComplete();
    // Declared properties are set before completion, so the bundle's texts replace them here.
    loadTexts();
}

void PullDownToRefresh::loadTexts() {
    auto* bundle = i18n::ResourceManager::getInstance();
    setPullDownText(bundle->getString(QStringLiteral("PULL_DOWN_TITLE")));
    setReleaseText(bundle->getString(QStringLiteral("PULL_DOWN_RELEASE")));
}

void PullDownToRefresh::setScroller(QQuickItem* scroller) {
    if (scroller_ == scroller) return;
    detach();
    scroller_ = scroller;
    if (scroller_) {
        // A wrapper hands out its inner flickable; an item without that property is followed
        // itself. The signals are connected by name, as the object is known only as a QObject.
        QObject* f = scroller_->property("flickable").value<QObject*>();
        flickable_ = f ? f : scroller_.data();
        setPosition(scroller_->position());
        watch_ << connect(flickable_, SIGNAL(contentYChanged()), this, SLOT(onScrolled()))
               << connect(flickable_, SIGNAL(draggingChanged()), this, SLOT(onDraggingChanged()));
    }
    // Any change of scroller, to null as well, starts from Armed and so lifts a Disarmed left by
    // the former one.
    const auto before = tracker_.state();
    tracker_.refreshTerminated();
    changed(before);
    emit scrollerChanged();
}

void PullDownToRefresh::detach() {
    for (const auto& c : watch_) disconnect(c);
    watch_.clear();
    flickable_ = nullptr;
}

void PullDownToRefresh::setProvider(QObject* provider) {
    if (provider_ == provider) return;
    for (const auto& c : providerWatch_) disconnect(c);
    providerWatch_.clear();
    provider_ = provider;
    // A null provider, or one that is no item model, gets no connections and so does not re-arm
    // the header.
    if (auto* model = qobject_cast<QAbstractItemModel*>(provider)) {
        for (const char* sig : {SIGNAL(modelReset()), SIGNAL(layoutChanged()),
                                SIGNAL(rowsInserted(QModelIndex, int, int)),
                                SIGNAL(rowsRemoved(QModelIndex, int, int)),
                                SIGNAL(dataChanged(QModelIndex, QModelIndex, QList<int>))})
            providerWatch_ << connect(model, sig, this, SLOT(refreshTerminated()));
    }
    emit providerChanged();
}

void PullDownToRefresh::setPullDownText(const QString& text) {
    if (pullDownText_ == text) return;
    pullDownText_ = text;
    emit pullDownTextChanged();
    // `text` notifies through gestureStateChanged, so a new wording must raise it although the
    // state stands.
    emit gestureStateChanged();
}

void PullDownToRefresh::setReleaseText(const QString& text) {
    if (releaseText_ == text) return;
    releaseText_ = text;
    emit releaseTextChanged();
    emit gestureStateChanged();
}

QString PullDownToRefresh::text() const {
    return tracker_.state() == PullDownTracker::Release ? releaseText_ : pullDownText_;
}

QString PullDownToRefresh::gestureState() const {
    switch (tracker_.state()) {
        case PullDownTracker::Armed:
            return QStringLiteral("armed");
        case PullDownTracker::Normal:
            return QStringLiteral("normal");
        case PullDownTracker::Pull:
            return QStringLiteral("pull");
        case PullDownTracker::Release:
            return QStringLiteral("release");
        case PullDownTracker::Disarmed:
            return QStringLiteral("disarmed");
    }
    return {};
}

QString PullDownToRefresh::currentSkinState() const {
    switch (tracker_.state()) {
        case PullDownTracker::Pull:
            return QStringLiteral("pull");
        case PullDownTracker::Release:
            return QStringLiteral("release");
        default:
            return QStringLiteral("hidden");
    }
}

double PullDownToRefresh::scrollPosition() const {
    if (!flickable_) return 0;
    // The content need not begin at 0: with originY -120 and contentY -180 the result is -60, the
    // true pull.
    return flickable_->property("contentY").toDouble() - flickable_->property("originY").toDouble();
}

void PullDownToRefresh::refreshTerminated() {
    const auto before = tracker_.state();
    tracker_.refreshTerminated();
    changed(before);
}

void PullDownToRefresh::onScrolled() {
    // Only the finger's moves count, not the list settling after it.
    if (!flickable_ || !flickable_->property("dragging").toBool()) return;
    const auto before = tracker_.state();
    tracker_.move(scrollPosition());
    changed(before);
}

void PullDownToRefresh::onDraggingChanged() {
    // Only the end of a drag counts. After a pull, letting go at -95 disarms the tracker and
    // fires; at -60 it goes back to Armed and nothing fires.
    if (!flickable_ || flickable_->property("dragging").toBool()) return;
    const auto before = tracker_.state();
    const bool fire = tracker_.up(scrollPosition());
    changed(before);
    if (!fire) return;
    // The tracker is already Disarmed here, so a handler that ends the refresh at once leaves it
    // Armed.
    emit refresh();
    events::EventDispatcher::dispatchEvent(this, QStringLiteral("refresh"));
}

void PullDownToRefresh::changed(PullDownTracker::State before) {
    if (tracker_.state() == before) return;
    updateSkinState();
    emit gestureStateChanged();
}

}  // namespace nimbi::components
