/*
 * Keeps a stack of views under an action bar and shows the top one. Views come from make(), which
 * builds them from a component or an address or takes a ready View; pushView() and resetToView()
 * then stack them and show() makes them visible, laid out, reflected in the bar and active, in
 * that order. The first view is made lazily, when the navigator is both complete and active.
 * Popped views are hidden and deleted. An optional model source fills the views' model property.
 */
#include "platform/ui/ViewNavigator.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/TabbedNavigator.h"
#include "platform/ui/View.h"

#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>

#include <utility>

namespace nimbi::ui {

ViewNavigator::ViewNavigator(QQuickItem* parent)
    : QQuickItem(parent), actionBar_(new ActionBar(this)) {
    // Views are sibling items added later and would otherwise be drawn over the bar.
    actionBar_->setZ(1);
    // A tab not yet visited draws no bar: its skin waits for the first visit.
    actionBar_->setSkinOnShow(true);
    connect(actionBar_, &QQuickItem::implicitHeightChanged, this, &ViewNavigator::layout);
}

ViewNavigator::~ViewNavigator() {
    // The connected lambdas use members that are gone after this body, while the views, as QObject
    // children, live on into the base class destructor.
    for (const auto& v : viewWatch_) disconnect(v);
}

// Either the object or the address is set, never both, so firstView() can test the object first. A
// navigator that is complete and active makes the view at once; otherwise it waits for setActive()
// or componentComplete().
void ViewNavigator::setFirstView(const QVariant& view) {
    QObject* object =
        view.metaType().flags() & QMetaType::PointerToQObject ? view.value<QObject*>() : nullptr;
    const QString address = object ? QString() : view.toString();
    if (object == firstViewObject_ && address == firstViewAddress_) return;
    firstViewObject_ = object;
    firstViewAddress_ = address;
    emit firstViewChanged();
    if (complete_ && active_) makeFirstView();
}

QVariant ViewNavigator::firstView() const {
    if (firstViewObject_) return QVariant::fromValue<QObject*>(firstViewObject_.data());
    return firstViewAddress_.isEmpty() ? QVariant() : QVariant(firstViewAddress_);
}

void ViewNavigator::setFirstView(QQmlComponent* component) {
    setFirstView(component ? QVariant::fromValue<QObject*>(component) : QVariant());
}

bool ViewNavigator::hasFirstView() const {
    return firstViewObject_ || !firstViewAddress_.isEmpty();
}

void ViewNavigator::makeFirstView() {
    // The check for an empty stack keeps later visits to a tab from pushing the first view again.
    if (stack_.isEmpty() && hasFirstView()) pushView(firstView(), firstViewData_);
}

void ViewNavigator::setFirstViewData(const QVariant& data) {
    if (firstViewData_ == data) return;
    firstViewData_ = data;
    emit firstViewDataChanged();
}

View* ViewNavigator::activeView() const {
    return stack_.isEmpty() ? nullptr : stack_.last().data();
}

QList<View*> ViewNavigator::views() const {
    QList<View*> out;
    for (const auto& v : stack_)
        if (v) out.append(v);
    return out;
}

void ViewNavigator::setLabel(const QString& label) {
    if (label_ == label) return;
    label_ = label;
    emit labelChanged();
}

void ViewNavigator::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    setVisible(active);
    if (active) layout();
    // A tab's first screen is made on its first visit.
    if (active && complete_) makeFirstView();
    emit activeChanged();
    // A first view pushed just above was already activated by show(), so this call changes nothing
    // for it; on later visits this is what activates the top view.
    if (View* top = activeView()) top->setActive(active_);
}

void ViewNavigator::componentComplete() {
    QQuickItem::componentComplete();
    complete_ = true;
    // Inside tabs, the tabs choose which navigator is active.
    if (qobject_cast<TabbedNavigator*>(parentItem()) && active_) {
        active_ = false;
        setVisible(false);
        emit activeChanged();
    }
    actionBar_->completeFromCode(qmlContext(this));
    if (active_) makeFirstView();
    layout();
}

void ViewNavigator::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    layout();
}

// Returns null with a warning when nothing usable can be made; callers do this step first so that
// a failure leaves the stack untouched. A ready View becomes a child of the navigator, which will
// delete it when it is popped.
View* ViewNavigator::make(const QVariant& spec, const QVariant& data) {
    QObject* object = spec.value<QObject*>();
    if (auto* given = qobject_cast<View*>(object)) {
        given->setParent(this);
        given->setViewData(data);
        given->setNavigator(this);
        given->setParentItem(this);
        return given;
    }
    QQmlEngine* engine = qmlEngine(this);
    QQmlComponent* component = qobject_cast<QQmlComponent*>(object);
    std::unique_ptr<QQmlComponent> owned;
    if (!component) {
        QUrl url = spec.toUrl();
        if (url.isEmpty()) url = QUrl(spec.toString());
        if (url.isEmpty() || !engine) {
            qmlWarning(this) << "pushView needs a Component, a QML file or a View";
            return nullptr;
        }
        // Relative addresses are resolved against the QML document that declares this navigator.
        if (QQmlContext* ctx = qmlContext(this)) url = ctx->resolvedUrl(url);
        owned = std::make_unique<QQmlComponent>(engine, url, QQmlComponent::PreferSynchronous);
        component = owned.get();
    }
    if (!component->isReady()) {
        qmlWarning(this) << "cannot make the view " << component->url().toString() << ": "
                         << component->errorString();
        return nullptr;
    }
    // The component's own creation context comes first, so that the view can still reach the ids
    // and properties of the document that defined it.
    QQmlContext* context = component->creationContext();
    if (!context) context = qmlContext(this);
    if (!context && engine) context = engine->rootContext();
    // Creation is split in two so that the data, navigator and model are in place before
    // completeCreate() finishes the bindings and runs Component.onCompleted.
    QObject* made = component->beginCreate(context);
    auto* view = qobject_cast<View*>(made);
    if (!view) {
        if (made) {
            // A creation that was begun must be completed, even for an object about to be deleted.
            component->completeCreate();
            delete made;
        }
        qmlWarning(this) << "the pushed component is not a View";
        return nullptr;
    }
    view->setParent(this);
    // Hidden until show(), so that it does not appear before it is laid out and stacked.
    view->setVisible(false);
    view->setParentItem(this);
    view->setViewData(data);
    view->setNavigator(this);
    handModel(component, view);
    component->completeCreate();
    return view;
}

// The source is asked by the declared type of the view's model property, not by the view's class.
// Without a source, such a property or a specific object type, the answer is null and the view
// gets no model.
QObject* ViewNavigator::modelFor(const View* view) const {
    if (!modelSource_) return nullptr;
    const QMetaObject* meta = view->metaObject();
    const int index = meta->indexOfProperty("model");
    if (index < 0) return nullptr;
    const QMetaType type = meta->property(index).metaType();
    // A plain QtObject names no class to look for.
    if (!(type.flags() & QMetaType::PointerToQObject) || !type.metaObject() ||
        type.metaObject() == &QObject::staticMetaObject)
        return nullptr;
    return modelSource_(*type.metaObject());
}

void ViewNavigator::handModel(QQmlComponent* component, View* view) const {
    QObject* model = modelFor(view);
    if (!model) return;
    // As an initial property: a screen's `required property` counts it as given.
    component->setInitialProperties(view, {{QStringLiteral("model"), QVariant::fromValue(model)}});
}

void ViewNavigator::setModelSource(ModelSource source) {
    modelSource_ = std::move(source);
    // The views made before there was a source (the first screen of a tab,
    // made before the container) take theirs now, where they still have none.
    for (const auto& view : stack_) {
        if (!view) continue;
        QObject* model = modelFor(view);
        if (model && !view->property("model").value<QObject*>())
            view->setProperty("model", QVariant::fromValue(model));
    }
}

View* ViewNavigator::pushView(const QVariant& spec, const QVariant& data) {
    View* view = make(spec, data);
    if (!view) return nullptr;
    if (View* top = activeView()) {
        top->setCovered(true);
        // Runs after setCovered(), so deactivation handlers can tell from covered that the view is
        // staying in the stack.
        hide(top);
    }
    stackAndShow(view);
    return view;
}

// The view is on the stack before show() runs, because layout() sizes only stacked views and
// syncBar() reads the top of the stack.
void ViewNavigator::stackAndShow(View* view) {
    stack_.append(view);
    connect(view, &QObject::destroyed, this, [this] {
        stack_.removeAll(nullptr);
        emit lengthChanged();
    });
    emit lengthChanged();
    show(view);
    emit activeViewChanged();
}

void ViewNavigator::discard(View* view) {
    hide(view);
    view->setParentItem(nullptr);
    // Deferred, since the pop may have been started by a handler of this very view.
    view->deleteLater();
}

void ViewNavigator::popView() {
    if (stack_.isEmpty()) return;
    View* top = activeView();
    // Taken off before it is discarded, so code that reacts to its deactivation already sees the
    // view beneath as the active one.
    stack_.removeLast();
    if (top) discard(top);
    emit lengthChanged();
    if (View* next = activeView()) {
        next->setCovered(false);
        show(next);
    } else
        syncBar();
    emit activeViewChanged();
}

// The views in between are discarded without being shown, and the first one is shown only if it is
// not visible already.
void ViewNavigator::popToFirstView() {
    while (stack_.size() > 1) {
        View* top = activeView();
        stack_.removeLast();
        if (top) discard(top);
    }
    emit lengthChanged();
    if (View* first = activeView()) first->setCovered(false);
    if (View* first = activeView(); first && !first->isVisible()) show(first);
    emit activeViewChanged();
}

// Each view beneath is shown in turn before it is popped as well; resetToView() replaces the stack
// without that.
void ViewNavigator::popAll() {
    while (!stack_.isEmpty()) popView();
}

View* ViewNavigator::resetToView(const QVariant& spec, const QVariant& data) {
    View* view = make(spec, data);
    if (!view) return nullptr;
    // The new view exists by now, so the old stack can go. It is emptied before the discards, and
    // the bar is refilled when the new view is shown.
    const QList<QPointer<View>> old = std::exchange(stack_, {});
    for (const auto& v : old)
        if (v) discard(v);
    stackAndShow(view);
    return view;
}

void ViewNavigator::show(View* view) {
    view->setVisible(true);
    layout();
    syncBar();
    // An inactive navigator prepares the view but does not activate it; setActive() does so later.
    view->setActive(active_);
}

void ViewNavigator::hide(View* view) {
    view->setActive(false);
    view->setVisible(false);
}

void ViewNavigator::syncBar() {
    // Only the top view may write to the bar, so the connections to the previous one are cut
    // first.
    for (const auto& c : viewWatch_) disconnect(c);
    viewWatch_.clear();
    View* view = activeView();
    if (!view) {
        actionBar_->setTitle(QString());
        actionBar_->setContent({}, {});
        barShown_ = false;
        actionBar_->setVisible(false);
        return;
    }
    auto refresh = [this, view] {
        actionBar_->setTitle(view->title());
        actionBar_->setContent(view->navigationItems(), view->actionItems(), view->titleItems());
        barShown_ = view->actionBarVisible();
        actionBar_->setVisible(barShown_);
        // Title, content and visibility can change the bar's height, and the views must then move
        // with it.
        layout();
    };
    viewWatch_ << connect(view, &View::titleChanged, this, refresh)
               << connect(view, &View::actionContentChanged, this, refresh)
               << connect(view, &View::navigationContentChanged, this, refresh)
               << connect(view, &View::titleContentChanged, this, refresh)
               << connect(view, &View::actionBarVisibleChanged, this, refresh);
    refresh();
}

void ViewNavigator::layout() {
    // The bar's own flag, not whether it is drawn now: a navigator of a tab not
    // yet selected is hidden, and so is its bar, but the screens pushed there
    // are laid out under the bar they will show with.
    const qreal barHeight = barShown_ ? actionBar_->implicitHeight() : 0;
    actionBar_->setPosition(QPointF(0, 0));
    actionBar_->setSize(QSizeF(width(), barHeight));
    for (const auto& v : stack_) {
        if (!v) continue;
        v->setPosition(QPointF(0, barHeight));
        // With a height of 800 and a bar of 56, views start at 56 and are 744 high. A navigator
        // lower than its bar gives them height 0 instead of a negative one.
        v->setSize(QSizeF(width(), std::max<qreal>(height() - barHeight, 0)));
    }
}

}  // namespace nimbi::ui
