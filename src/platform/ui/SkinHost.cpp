/*
 * Makes the skin item, follows its parts and writes the state to it. complete_ lets changes of
 * skin act, skinPending_ holds the skin back until the host is visible on a window, and attaching_
 * bars a second creation while one is running. attachSkin() finds the component, creates the item,
 * subscribes to its part properties, hands the parts over through refreshParts() and applies the
 * state last. detachSkin() gives the parts back before it lets the old item go.
 */
#include "platform/ui/SkinHost.h"

#include "platform/ui/StyleRegistry.h"
#include "platform/ui/UiLog.h"

#include <QMetaMethod>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQmlProperty>

namespace nimbi::ui {

SkinHost::SkinHost(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &QQuickItem::enabledChanged, this, &SkinHost::updateSkinState);
}

SkinHost::~SkinHost() = default;

void SkinHost::setSkin(QQmlComponent* skin) {
    if (skin_ == skin) return;
    skin_ = skin;
    emit skinChanged();
    // Before completion, or while the skin is held back, the new value is only stored and
    // attachSkin() reads it later. The old skin has to go first, since attachSkin() does nothing
    // while there is a skin item.
    if (complete_ && !skinPending_) {
        detachSkin();
        attachSkin();
    }
}

void SkinHost::setSkinOnShow(bool onShow) {
    if (skinOnShow_ == onShow) return;
    skinOnShow_ = onShow;
    emit skinOnShowChanged();
    if (skinPending_ && !onShow) {
        skinPending_ = false;
        attachSkin();
    }
}

void SkinHost::setRequestedSkinState(const QString& state) {
    if (requestedSkinState_ == state) return;
    requestedSkinState_ = state;
    emit requestedSkinStateChanged();
    updateSkinState();
}

void SkinHost::setStyleName(const QString& name) {
    if (styleName_ == name) return;
    styleName_ = name;
    emit styleNameChanged();
    // An explicit skin outranks the style name, so a new name matters only without one.
    if (complete_ && !skin_ && !skinPending_) {
        detachSkin();
        attachSkin();
    }
}

QObject* SkinHost::part(const QString& name) const {
    return parts_.value(name.toUtf8());
}

void SkinHost::applySkinNow() {
    if (!complete_ || skinPending_) {
        complete_ = true;
        skinPending_ = false;
        attachSkin();
    }
    applySkinState();
}

void SkinHost::completeFromCode(QQmlContext* context) {
    // The context has to be set before the skin is made, because attachSkin() gets its engine
    // through it.
    if (context && !qmlContext(this)) QQmlEngine::setContextForObject(this, context);
    if (!complete_) {
        complete_ = true;
        attachWhenShown();
    }
    applySkinState();
}

QString SkinHost::currentSkinState() const {
    return isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

void SkinHost::attachPart(const QByteArray&, QObject*) {}
void SkinHost::detachPart(const QByteArray&, QObject*) {}

void SkinHost::updateSkinState() {
    applySkinState();
}

void SkinHost::componentComplete() {
    QQuickItem::componentComplete();
    complete_ = true;
    attachWhenShown();
}

void SkinHost::attachWhenShown() {
    skinPending_ = skinOnShow_ && !(window() && isVisible());
    if (!skinPending_) attachSkin();
}

void SkinHost::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // Window and visibility can arrive in either order, so either change leads to a test of both.
    if (!skinPending_ || (change != ItemVisibleHasChanged && change != ItemSceneChange)) return;
    if (!window() || !isVisible()) return;
    skinPending_ = false;
    attachSkin();
}

void SkinHost::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (skinItem_ && newGeometry.size() != oldGeometry.size())
        skinItem_->setSize(newGeometry.size());
}

void SkinHost::attachSkin() {
    if (skinItem_ || attaching_) return;
    QQmlEngine* engine = qmlEngine(this);
    QQmlComponent* component = skin_;
    QUrl url;
    if (!component) {
        url = StyleRegistry::skinUrlFor(this, styleName_);
        // A host without a skin still keeps its skinState current for its listeners.
        if (url.isEmpty()) {
            applySkinState();
            return;
        }
        component = StyleRegistry::component(engine, url);
    }
    if (!component) {
        qmlWarning(this) << "no QML engine to make the skin " << url.toString();
        return;
    }
    if (!component->isReady()) {
        qmlWarning(this) << "skin " << component->url().toString()
                         << " cannot be made: " << component->errorString();
        return;
    }
    attaching_ = true;
    QQmlContext* context = qmlContext(this);
    if (!context && engine) context = engine->rootContext();
    // Creation is split in two so that hostComponent is set before completeCreate() lets the
    // skin's bindings run; made in one go, they would first see no host.
    QObject* object = component->beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        if (object) {
            component->completeCreate();
            delete object;
        }
        attaching_ = false;
        qmlWarning(this) << "skin " << component->url().toString() << " is not an Item";
        return;
    }
    item->setParent(this);
    item->setParentItem(this);
    if (item->metaObject()->indexOfProperty("hostComponent") >= 0)
        component->setInitialProperties(
            item, {{QStringLiteral("hostComponent"), QVariant::fromValue<QObject*>(this)}});
    component->completeCreate();
    // The skin's root goes under the host's own children: content placed on the
    // host itself stays in front of it.
    const QList<QQuickItem*> kids = childItems();
    if (!kids.isEmpty() && kids.first() != item) item->stackBefore(kids.first());
    item->setSize(size());
    skinItem_ = item;
    auto followImplicit = [this] {
        if (!skinItem_) return;
        setImplicitSize(skinItem_->implicitWidth(), skinItem_->implicitHeight());
    };
    connect(item, &QQuickItem::implicitWidthChanged, this, followImplicit);
    connect(item, &QQuickItem::implicitHeightChanged, this, followImplicit);
    followImplicit();

    for (const PartDeclaration& spec : skinParts()) {
        QQmlProperty property(item, QString::fromUtf8(spec.name));
        if (!property.isValid()) {
            if (spec.required && !warnedMissing_.contains(spec.name)) {
                warnedMissing_.append(spec.name);
                qmlWarning(this) << "skin " << component->url().toString()
                                 << " lacks the required part \"" << QString::fromUtf8(spec.name)
                                 << "\"";
            }
            continue;
        }
        property.connectNotifySignal(this, SLOT(refreshParts()));
    }
    // Has to be cleared before refreshParts(), which returns at once while it is set.
    attaching_ = false;
    emit skinItemChanged();
    skinArriving_ = true;
    refreshParts();
    skinArriving_ = false;
    for (const PartDeclaration& spec : skinParts()) {
        // Catches a part whose property exists but holds null; the loop above caught missing
        // properties. warnedMissing_ is never emptied, so a host warns once per part name, later
        // skins included.
        if (spec.required && !parts_.value(spec.name) && !warnedMissing_.contains(spec.name)) {
            warnedMissing_.append(spec.name);
            qmlWarning(this) << "skin " << component->url().toString()
                             << " gives no required part \"" << QString::fromUtf8(spec.name)
                             << "\"";
        }
    }
    skinAttached();
    skinState_.clear();  // the new skin has to hear the state
    applySkinState();
}

void SkinHost::detachSkin() {
    if (!skinItem_) return;
    QQuickItem* old = skinItem_;
    skinItem_ = nullptr;
    // The map is emptied before the hooks run, so part() gives nullptr inside detachPart(). The
    // hooks get their parts from the copy while the old skin still exists, which lets a subclass
    // take its own things out of it.
    const auto parts = parts_;
    parts_.clear();
    for (const PartDeclaration& spec : skinParts())
        if (QObject* part = parts.value(spec.name)) detachPart(spec.name, part);
    old->disconnect(this);
    old->setParentItem(nullptr);
    // Deletion waits for the event loop, as the code now running may belong to the old skin.
    old->deleteLater();
    emit skinItemChanged();
}

void SkinHost::refreshParts() {
    if (!skinItem_ || attaching_) return;
    for (const PartDeclaration& spec : skinParts()) {
        QQmlProperty property(skinItem_, QString::fromUtf8(spec.name));
        QObject* now = property.isValid() ? property.read().value<QObject*>() : nullptr;
        // A part destroyed meanwhile reads as null here and gets no detachPart(). When a skin
        // swaps part A for B, the host hears detachPart(A), then attachPart(B); unchanged parts
        // are left alone.
        QObject* before = parts_.value(spec.name);
        if (now == before) continue;
        if (before) {
            parts_.remove(spec.name);
            detachPart(spec.name, before);
        }
        if (now) {
            parts_.insert(spec.name, now);
            attachPart(spec.name, now);
        }
    }
}

void SkinHost::applySkinState() {
    const QString state = requestedSkinState_.isEmpty() ? currentSkinState() : requestedSkinState_;
    // Compared with the skin's own property, not with skinState_: if the skin changed its state
    // itself, it is put back here even when skinState_ stays the same and no signal follows.
    if (skinItem_ && skinItem_->property("state").toString() != state)
        skinItem_->setProperty("state", state);
    if (state == skinState_) return;
    skinState_ = state;
    emit skinStateChanged();
}

namespace {
// Looks for "clicked" through the whole class chain before it tries "tapped". Counting down from
// the last method finds the most derived declaration first.
int clickSignalIndex(const QObject* source) {
    const QMetaObject* mo = source->metaObject();
    for (const char* name : {"clicked", "tapped"}) {
        for (int i = mo->methodCount() - 1; i >= 0; --i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() == QMetaMethod::Signal && m.name() == name) return i;
        }
    }
    return -1;
}
}  // namespace

bool connectClicked(QObject* source, QObject* receiver, const char* slot) {
    if (!source || !receiver) return false;
    const int signal = clickSignalIndex(source);
    if (signal < 0) return false;
    const QByteArray normalized = QMetaObject::normalizedSignature(slot + 1);  // skip SLOT code
    const int slotIndex = receiver->metaObject()->indexOfMethod(normalized.constData());
    if (slotIndex < 0) return false;
    // A unique connection: a second call for the same pair adds nothing and returns false, so one
    // click still runs the slot once.
    return QMetaObject::connect(source, signal, receiver, slotIndex, Qt::UniqueConnection);
}

void disconnectClicked(QObject* source, QObject* receiver) {
    if (!source || !receiver) return;
    const int signal = clickSignalIndex(source);
    // The -1 matches whichever slots of the receiver are connected to this signal.
    if (signal >= 0) QMetaObject::disconnect(source, signal, receiver, -1);
}

}  // namespace nimbi::ui
