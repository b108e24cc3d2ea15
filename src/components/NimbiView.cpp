#include "components/NimbiView.h"

#include "components/PullDownToRefresh.h"
#include "components/SettingsMenu.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/Constraints.h"
#include "platform/ui/Device.h"
#include "platform/ui/KeyRouter.h"
#include "platform/ui/PopupHost.h"
#include "platform/ui/PopupLayer.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StyleRegistry.h"
#include "platform/ui/SwipeDetector.h"

#include <QMetaMethod>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQuickWindow>

namespace nimbi::components {

Q_LOGGING_CATEGORY(lcComponents, "nimbi.components")

using ui::Device;

namespace {
constexpr qreal PANEL_Z = 2;
}

NimbiView::NimbiView(QQuickItem* parent) : ui::View(parent) {
    setActionBarVisible(true);
}

NimbiView::~NimbiView() {
    if (keyRouter_ && keyListener_) keyRouter_->removeListener(keyListener_);
    if (swipes_ && swipeTarget_) swipes_->removeTarget(swipeTarget_);
}

#define NIMBI_FLAG_SETTER(Setter, member, signal) \
    void NimbiView::Setter(bool v) {              \
        if (member == v) return;                  \
        member = v;                               \
        emit signal();                            \
    }
NIMBI_FLAG_SETTER(setHasSearch, hasSearch_, hasSearchChanged)
NIMBI_FLAG_SETTER(setHasBack, hasBack_, hasBackChanged)
NIMBI_FLAG_SETTER(setHasRefresh, hasRefresh_, hasRefreshChanged)
NIMBI_FLAG_SETTER(setHasReset, hasReset_, hasResetChanged)
NIMBI_FLAG_SETTER(setHasMenu, hasMenu_, hasMenuChanged)
#undef NIMBI_FLAG_SETTER

void NimbiView::setTutoSkin(QQmlComponent* c) {
    if (tutoSkin_ == c) return;
    tutoSkin_ = c;
    emit tutoSkinChanged();
}

void NimbiView::setTutoskinDesktop(QQmlComponent* c) {
    if (tutoskinDesktop_ == c) return;
    tutoskinDesktop_ = c;
    emit tutoskinDesktopChanged();
}

void NimbiView::setSettingsMenu(QQmlComponent* c) {
    if (settingsMenu_ == c) return;
    settingsMenu_ = c;
    emit settingsMenuChanged();
}

void NimbiView::setRefreshing(bool v) {
    if (refreshing_ == v) return;
    refreshing_ = v;
    emit refreshingChanged();
    if (!v && pullDown_) pullDown_->refreshTerminated();
}

QString NimbiView::viewId() const {
    // A QML getID() returns a variant, the base a text.
    auto* self = const_cast<NimbiView*>(this);
    const QMetaObject* mo = metaObject();
    const QMetaMethod method = mo->method(mo->indexOfMethod("getID()"));
    if (method.returnMetaType() == QMetaType::fromType<QVariant>()) {
        QVariant id;
        method.invoke(self, Qt::DirectConnection, Q_RETURN_ARG(QVariant, id));
        return id.toString();
    }
    return getID();
}

void NimbiView::callHook(const char* name) const {
    QMetaObject::invokeMethod(const_cast<NimbiView*>(this), name, Qt::DirectConnection);
}

void NimbiView::swipeToLeft() {
    qCDebug(lcComponents) << "swipeToLeft";
}
void NimbiView::swipeToRight() {
    qCDebug(lcComponents) << "swipeToRight";
}
void NimbiView::swipeToTop() {
    qCDebug(lcComponents) << "swipeToTop";
}
void NimbiView::swipeToBottom() {
    qCDebug(lcComponents) << "swipeToBottom";
}

bool NimbiView::dispatchApplicationEvent(const QString& type, const QVariantMap& fields,
                                         bool bubbles) {
    events::Event event(type, bubbles, false, fields);
    return dispatchApplicationEvent(event);
}

bool NimbiView::dispatchApplicationEvent(events::Event& event) {
    QObject* app = ui::Stage::applicationObject(this);
    if (!app) {
        qmlWarning(this) << "no application object to dispatch " << event.type() << " on";
        return true;
    }
    return events::EventDispatcher::dispatchEvent(app, event);
}

void NimbiView::componentComplete() {
    ui::View::componentComplete();
    makeSettingsMenu();
}

void NimbiView::makeSettingsMenu() {
    if (!settingsMenu_ || sm_) return;
    if (!settingsMenu_->isReady()) {
        qmlWarning(this) << "the settings panel cannot be made: " << settingsMenu_->errorString();
        return;
    }
    QQmlContext* context = settingsMenu_->creationContext();
    if (!context) context = qmlContext(this);
    QObject* made = settingsMenu_->beginCreate(context);
    auto* panel = qobject_cast<QQuickItem*>(made);
    if (!panel) {
        settingsMenu_->completeCreate();
        delete made;
        qmlWarning(this) << "the settings panel is not an Item";
        return;
    }
    panel->setParent(this);
    if (panel->parentItem() != this) panel->setParentItem(this);
    settingsMenu_->completeCreate();
    // Laid against the right edge of the view, above the content.
    auto* constraints =
        qobject_cast<ui::Constraints*>(qmlAttachedPropertiesObject<ui::Constraints>(panel, true));
    if (constraints) constraints->setRight(0);
    // Over the scroller and its header, which the content sets up only once its
    // own creation is complete, after this one.
    panel->setZ(PANEL_Z);
    sm_ = panel;
    emit smChanged();
}

void NimbiView::displaySettingsMenu() {
    if (!sm_) return;
    const bool show = !sm_->isVisible();
    sm_->setVisible(show);
    if (show && scrollBar_) sm_->setZ(scrollBar_->z() + 1);
}

void NimbiView::activated() {
    // On desktop as on mobile: the navigation controller takes the current view
    // from it and releases the interface it locked for the navigation.
    dispatchApplicationEvent(DISPLAY_VIEW_EVENT, {{QStringLiteral("viewID"), viewId()}}, false);
}

void NimbiView::stageEntered() {
    if (!Device::isMobile() || !window()) return;
    keyRouter_ = ui::KeyRouter::of(window());
    keyListener_ =
        keyRouter_->addListener(this, 0, [this](ui::DeviceKeyEvent& e) { onDeviceKey(e); });
    swipes_ = ui::SwipeDetector::of(window());
    swipeTarget_ = swipes_->addTarget(this, [this](int x, int y) { onSwipe(x, y); });
}

void NimbiView::stageLeft() {
    if (keyRouter_ && keyListener_) keyRouter_->removeListener(keyListener_);
    keyListener_ = 0;
    if (swipes_ && swipeTarget_) swipes_->removeTarget(swipeTarget_);
    swipeTarget_ = 0;
    // The settings callout goes with its screen, on the desktop too: left open,
    // it would stand over the next screen.
    const QVariant callout = property("settingsMenuMobile");
    if (auto* popup = qobject_cast<ui::PopupHost*>(callout.value<QObject*>())) popup->close();
    if (!Device::isMobile()) return;
    if (sm_) sm_->setVisible(false);
}

namespace {

QList<QPointer<QQuickItem>>& inputCovers() {
    static QList<QPointer<QQuickItem>> covers;
    return covers;
}

}  // namespace

void NimbiView::addInputCover(QQuickItem* cover) {
    inputCovers().removeAll(nullptr);
    inputCovers().append(cover);
}

bool NimbiView::takesInput() const {
    QQuickWindow* w = window();
    if (!w || !isVisible() || !isEnabled()) return false;
    if (ui::PopupLayer::modalOpenIn(w)) return false;
    inputCovers().removeAll(nullptr);
    for (const auto& cover : std::as_const(inputCovers()))
        if (cover->window() == w && cover->isVisible() && cover->width() > 0 && cover->height() > 0)
            return false;
    return true;
}

void NimbiView::onDeviceKey(ui::DeviceKeyEvent& event) {
    if (event.key() != ui::DeviceKey::Back && event.key() != ui::DeviceKey::Menu) return;
    // BACK never leaves the app and MENU does nothing: the screens give BACK its meaning.
    event.preventDefault();
    if (!takesInput()) return;
    if (event.key() == ui::DeviceKey::Back && event.type() == ui::DeviceKeyEvent::KEY_UP)
        QMetaObject::invokeMethod(this, "backKeyPressed", Qt::DirectConnection,
                                  Q_ARG(QVariant, QVariant::fromValue<QObject*>(&event)));
}

void NimbiView::onSwipe(int offsetX, int offsetY) {
    if (!takesInput()) return;
    // Horizontal first, then, independently, vertical.
    if (offsetX == -1) callHook("swipeToLeft");
    if (offsetX == 1) callHook("swipeToRight");
    if (offsetY == -1) callHook("swipeToTop");
    if (offsetY == 1) callHook("swipeToBottom");
}

QQuickItem* NimbiView::makeFromModule(const char* file, QQuickItem* viewport) {
    QQmlEngine* engine = qmlEngine(this);
    return makeFromModule(
        ui::StyleRegistry::component(
            engine, QUrl(QStringLiteral("qrc:/Nimbi/Components/") + QLatin1String(file))),
        viewport);
}

QQuickItem* NimbiView::makeFromModule(QQmlComponent* component, QQuickItem* viewport) {
    QQmlEngine* engine = qmlEngine(this);
    if (!component || !component->isReady() || !engine) {
        qmlWarning(this) << "cannot make "
                         << (component
                                 ? component->url().toString() + ": " + component->errorString()
                                 : QStringLiteral("a screen part"));
        return nullptr;
    }
    QQmlContext* context = qmlContext(this) ? qmlContext(this) : engine->rootContext();
    QObject* made = component->beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        component->completeCreate();
        delete made;
        return nullptr;
    }
    item->setParent(this);
    item->setParentItem(this);
    component->setInitialProperties(
        item, {{QStringLiteral("viewport"), QVariant::fromValue<QObject*>(viewport)}});
    component->completeCreate();
    return item;
}

void NimbiView::setScrollerContent(QQuickItem* content) {
    if (content == scrollerContent_ || !content) return;
    scrollerContent_ = content;
    emit scrollerContentChanged();
    if (Device::isMobile()) {
        detachHeader();
        if (scroller_) scroller_->deleteLater();
        scroller_ = makeFromModule("TouchScroller.qml", content);
        if (!scroller_) return;
        scroller_->setObjectName(QStringLiteral("scroller"));
        scroller_->setZ(0);
        if (hasRefresh_) attachHeader();
    } else {
        if (!content->inherits("QQuickFlickable"))
            qmlWarning(this)
                << "the scroll bar needs a Flickable (ListView, Flickable...) to scroll";
        if (scrollBar_) scrollBar_->deleteLater();
        scrollBar_ = nullptr;
        stopScrollBarWatch();
        // The bar shows only while the content is taller than its viewport: it
        // is made then, so a screen that fits (the sign-in screen) loads none
        // of what draws it.
        const int changed = content->metaObject()->indexOfSignal("contentHeightChanged()");
        if (changed < 0) return;
        const int slot = metaObject()->indexOfSlot("makeScrollBarWhenNeeded()");
        // Queued: the sizes a screen goes through while it is made and laid out
        // do not count, only those it settles on.
        scrollBarWatch_ << QMetaObject::connect(content, changed, this, slot, Qt::QueuedConnection)
                        << connect(content, &QQuickItem::heightChanged, this,
                                   &NimbiView::makeScrollBarWhenNeeded, Qt::QueuedConnection);
        QMetaObject::invokeMethod(this, &NimbiView::makeScrollBarWhenNeeded, Qt::QueuedConnection);
    }
}

void NimbiView::stopScrollBarWatch() {
    for (const auto& c : scrollBarWatch_) disconnect(c);
    scrollBarWatch_.clear();
}

void NimbiView::makeScrollBarWhenNeeded() {
    QQuickItem* content = scrollerContent_;
    if (scrollBar_ || !content) return;
    // A viewport not laid out yet (no height) says nothing: its first height
    // checks again. Without this the first check, queued before the screen's
    // layout pass, found any content taller than nothing and loaded the bar's
    // Controls modules for a screen that fits (the sign-in screen).
    if (content->height() <= 0) return;
    if (content->property("contentHeight").toReal() <= content->height()) return;
    QQmlEngine* engine = qmlEngine(this);
    if (!engine) return;
    if (!scrollBarComponent_) {
        // Compiled on the engine's loader thread: the first frame does not wait
        // for the Controls modules the bar is drawn with; the bar comes after it.
        scrollBarComponent_ = new QQmlComponent(
            engine, QUrl(QStringLiteral("qrc:/Nimbi/Components/DesktopScrollBar.qml")),
            QQmlComponent::Asynchronous, this);
        connect(scrollBarComponent_, &QQmlComponent::statusChanged, this,
                &NimbiView::makeScrollBarWhenNeeded);
    }
    if (scrollBarComponent_->isLoading()) return;
    stopScrollBarWatch();
    scrollBar_ = makeFromModule(scrollBarComponent_, content);
    if (!scrollBar_) return;
    scrollBar_->setObjectName(QStringLiteral("scrollBar"));
    scrollBar_->setProperty("topOffset", scrollerTop_);
    if (sm_ && sm_->isVisible()) sm_->setZ(scrollBar_->z() + 1);
}

void NimbiView::setScrollerTop(int y) {
    if (scrollerTop_ != y) {
        scrollerTop_ = y;
        emit scrollerTopChanged();
    }
    if (Device::isMobile()) {
        // Only a move gives a new header; the same top at the next layout pass
        // leaves the header and its gesture alone.
        if (!scroller_ || scroller_->y() == y) return;
        scroller_->setY(y);
        if (hasRefresh_) attachHeader();
    } else if (scrollBar_) {
        scrollBar_->setProperty("topOffset", y);
    }
}

void NimbiView::detachHeader() {
    if (!pullDown_) return;
    PullDownToRefresh* old = pullDown_;
    pullDown_ = nullptr;
    old->detach();
    disconnect(old, nullptr, this, nullptr);
    old->setParentItem(nullptr);
    old->deleteLater();
}

void NimbiView::attachHeader() {
    detachHeader();
    auto* header = new PullDownToRefresh;
    header->setParent(this);
    header->setParentItem(this);
    header->setZ(scroller_ ? scroller_->z() + 1 : 1);
    header->completeFromCode(qmlContext(this));
    header->loadTexts();
    header->setWidth(width());
    connect(this, &QQuickItem::widthChanged, header, [this, header] { header->setWidth(width()); });
    header->setScroller(scroller_);
    connect(header, &PullDownToRefresh::refresh, this, &NimbiView::onHeaderRefresh);
    pullDown_ = header;
    emit pullDownChanged();
}

void NimbiView::onHeaderRefresh() {
    callHook("refreshData");
    // A screen that did not say its reload runs would leave the header disarmed
    // for good: it is ready again at once.
    if (!refreshing_ && pullDown_) pullDown_->refreshTerminated();
}

}  // namespace nimbi::components
