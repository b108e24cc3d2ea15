/*
 * Joins three things that arrive in no fixed order: the QML object's completion, its window, and
 * the configuration and controller. Each entry point (componentComplete, itemChange,
 * setConfiguration, setNavigationController) tries the next step, and flags or null checks hold
 * that step back until its conditions are met. The path runs from onStage to buildContainer, which
 * gives the navigators their model source and passes the controller to setNavigationController,
 * and ends in handOver, which emits started. The property setters emit only on a real change.
 */
#include "shell/Nimbi.h"

#include "platform/container/Configuration.h"
#include "platform/container/Container.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/LocalStore.h"
#include "platform/ui/ButtonBarHost.h"
#include "platform/ui/KeyRouter.h"
#include "platform/ui/PopupHost.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TabbedNavigator.h"
#include "platform/ui/View.h"
#include "shell/NavigationController.h"
#include "shell/ViewNavigatorCustom.h"
#include "shell/application/AbstractNavigationController.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/nimbiutils/ConstantUtils.h"
#include "shell/nimbiutils/MobileUtil.h"
#include "shell/theme/NimbiColorUtils.h"
#include "shell/util/Brand.h"
#include "shell/views/pms/LoginPM.h"

#include <QtQml/qqml.h>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <climits>

// Declared at global scope because Qt's type registration generates the function there; inside the
// namespace the name would refer to a different function.
void qml_register_types_Nimbi_Shell();

namespace nimbi::shell {

namespace {

// The QML engine makes these two calls only for objects it creates itself, so items made with new
// need them by hand. They are protected in QQuickItem, hence the cast to the interface, where they
// are public.
void complete(QQuickItem* item) {
    auto* status = static_cast<QQmlParserStatus*>(item);
    status->classBegin();
    status->componentComplete();
}

}  // namespace

Nimbi::Nimbi(QQuickItem* parent) : QQuickItem(parent), m_tabs(new ui::TabbedNavigator(this)) {
    for (int i = 0; i < TAB_COUNT; ++i) {
        auto* navigator = new ViewNavigatorCustom(m_tabs);
        navigator->setParent(m_tabs);
        // The four list tabs have a tutorial page.
        navigator->setHasTuto(i >= 1 && i <= 4);
        m_navigators[i] = navigator;
    }
    // The order follows the tab index: names[1] goes to m_navigators[1], the one expeNavigator()
    // returns.
    static const char* const names[TAB_COUNT] = {"loginNavigator",      "expeNavigator",
                                                 "infoReseauNavigator", "infoDestiNavigator",
                                                 "infoProNavigator",    "fakeIntegNavigator"};
    for (int i = 0; i < TAB_COUNT; ++i)
        m_navigators[i]->setObjectName(QString::fromLatin1(names[i]));
    m_tabs->setObjectName(QStringLiteral("tabbedNavigator"));
    ui::Stage::setApplicationObject(this);
}

Nimbi::~Nimbi() {
    // Cleared only if this object is still the registered one, so a later application object keeps
    // its place.
    if (ui::Stage::applicationObject() == this) ui::Stage::setApplicationObject(nullptr);
    // The controller listens on this object; it goes with the container, first.
    m_container.reset();
}

// Three outcomes: no store or an empty one gives the default code; a store holding other keys but
// no brand gives a null string and leaves the theme untouched; otherwise the stored code is
// applied.
void Nimbi::preinitialize() {
    QString brand = Brand::DRAVON_CODE;
    const auto store = storage::LocalStore::getLocal(ConstantUtils::SHARED_OBJECT_NAME);
    if (store && !store->keys().isEmpty()) {
        // A store without a brand code gives null: the theme keeps its own brand.
        const QVariant remembered = store->value(SharedObjectManager::BRANDNAME_KEY);
        brand = remembered.isValid() ? remembered.toString() : QString();
    }
    if (!brand.isNull()) NimbiColorUtils::getInstance()->setCurrentBrand(brand);
}

// Gives null outside 0 to 5, so -1 or 6 never reads past the array.
ViewNavigatorCustom* Nimbi::navigatorAt(int tabIndex) const {
    return tabIndex >= 0 && tabIndex < TAB_COUNT ? m_navigators[tabIndex] : nullptr;
}

ui::View* Nimbi::activeView() const {
    return m_tabs->activeView();
}

QObject* Nimbi::navigationControllerObject() const {
    return m_controllerObject;
}

void Nimbi::setNavigationController(INavigationController* controller) {
    if (m_controller == controller) return;
    m_controller = controller;
    m_controllerObject = controller ? controller->object() : nullptr;
    emit navigationControllerChanged();
    // Does nothing before the object is complete; componentComplete calls it again.
    handOver();
}

// An object that does not implement the interface casts to null, which clears the current
// controller.
void Nimbi::setNavigationControllerObject(QObject* controller) {
    setNavigationController(dynamic_cast<INavigationController*>(controller));
}

void Nimbi::setMenu(ui::ButtonBarHost* menu) {
    if (m_menu == menu) return;
    m_menu = menu;
    emit menuChanged();
}

void Nimbi::setTutoView(QQuickItem* view) {
    if (m_tutoView == view) return;
    m_tutoView = view;
    emit tutoViewChanged();
}

void Nimbi::setTutoVisible(bool visible) {
    if (m_tutoVisible == visible) return;
    m_tutoVisible = visible;
    emit tutoVisibleChanged();
}

void Nimbi::setScreens(const QVariantMap& screens) {
    if (m_screens == screens) return;
    m_screens = screens;
    emit screensChanged();
}

void Nimbi::setServerErrorPopup(QQuickItem* popup) {
    if (m_serverErrorPopup == popup) return;
    m_serverErrorPopup = popup;
    emit serverErrorPopupChanged();
}

void Nimbi::openServerErrorPopup() {
    // The text is copied at opening, so a later change of the controller's message shows only at
    // the next opening.
    m_txtError = m_controller ? m_controller->serverErrorMessage() : QString();
    m_serverErrorPopupOpen = true;
    if (auto* popup = qobject_cast<ui::PopupHost*>(m_serverErrorPopup.data()))
        if (!popup->isOpen()) popup->open(this, true);
    // Emitted even if the pop-up was open already, since the text may be new.
    emit serverErrorPopupChanged();
}

void Nimbi::closeServerErrorPopup() {
    if (!m_serverErrorPopupOpen) return;
    // Cleared before close(), so a call back into this method while the pop-up closes returns at
    // the guard above.
    m_serverErrorPopupOpen = false;
    if (auto* popup = qobject_cast<ui::PopupHost*>(m_serverErrorPopup.data()))
        if (popup->isOpen()) popup->close();
    emit serverErrorPopupChanged();
}

LoginPM* Nimbi::loginModel() const {
    return m_loginModel;
}

void Nimbi::setBusy(bool busy) {
    if (m_busy == busy) return;
    m_busy = busy;
    emit busyChanged();
}

// Before completion or without a window the factory is only kept, and onStage builds later. Once a
// container exists, a new factory does not replace it.
void Nimbi::setConfiguration(std::function<std::unique_ptr<container::Configuration>()> factory) {
    m_configurationFactory = std::move(factory);
    if (m_complete && window()) buildContainer();
}

void Nimbi::displaySettings() {
    ui::View* view = activeView();
    if (!view) return;
    // Only base views have a settings panel.
    const int index = view->metaObject()->indexOfMethod("displaySettingsMenu()");
    if (index < 0) return;
    view->metaObject()->method(index).invoke(view, Qt::DirectConnection);
}

void Nimbi::callLaterSelectedIndex(int index, std::function<void()> done) {
    QPointer<ui::TabbedNavigator> tabs = m_tabs;
    // The outer lambda is mutable so that done can be moved into the inner one. The tabs are
    // checked again at the end because they may be gone by then. An index out of range, such as 6
    // with six tabs, selects nothing, yet done still runs.
    runtime::callLater(this, [this, tabs, index, done = std::move(done)]() mutable {
        runtime::callLater(this, [tabs, index, done = std::move(done)] {
            if (tabs && index >= 0 && index < tabs->length()) tabs->setSelectedIndex(index);
            if (done) done();
        });
    });
}

void Nimbi::componentComplete() {
    QQuickItem::componentComplete();
    QQmlContext* context = qmlContext(this);
    for (ViewNavigatorCustom* navigator : m_navigators) {
        // Items made in C++ have no QML context of their own; they take this object's, unless one
        // is already set.
        if (context && !qmlContext(navigator)) QQmlEngine::setContextForObject(navigator, context);
        complete(navigator);
    }
    if (context && !qmlContext(m_tabs)) QQmlEngine::setContextForObject(m_tabs, context);
    complete(m_tabs);
    for (ViewNavigatorCustom* navigator : m_navigators) m_tabs->addNavigator(navigator);
    m_tabs->setSize(size());
    // By now the frame's QML has set its initial properties, so a tab still without a first screen
    // really has none.
    fillEmptyTabs();
    // Set before onStage, because the handOver reached through buildContainer tests it.
    m_complete = true;
    // Catches up on a window that came before completion, which itemChange ignored.
    if (window()) onStage();
    handOver();
}

void Nimbi::fillEmptyTabs() {
    // A tab without a screen of its own (integration) shows the placeholder,
    // made like the other first screens on the tab's first visit.
    const QVariant placeholder = screen(QStringLiteral("PlaceholderView"));
    if (!placeholder.isValid()) return;
    for (ViewNavigatorCustom* navigator : m_navigators)
        if (navigator->length() == 0 && !navigator->hasFirstView())
            navigator->setFirstView(placeholder);
}

void Nimbi::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    m_tabs->setSize(newGeometry.size());
}

void Nimbi::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // The window is null when the item leaves its scene; that change is ignored.
    if (change == ItemSceneChange && value.window && m_complete) onStage();
}

// Can run again when the item enters another window; the flag, the listener id and the container
// check keep each step from repeating.
void Nimbi::onStage() {
    QQuickWindow* w = window();
    if (!w) return;
    if (MobileUtil::isIOS()) {
        // iOS: the stage stays in portrait whatever the device does.
        w->reportContentOrientationChange(Qt::PortraitOrientation);
        if (!m_portraitLocked) {
            m_portraitLocked = true;
            emit portraitLockedChanged();
        }
    }
    if (!m_backListener) {
        // Last of all listeners: whatever the screens did, the platform's own
        // BACK action (leaving the program) never runs.
        m_backListener =
            ui::KeyRouter::of(w)->addListener(this, INT_MIN, [](ui::DeviceKeyEvent& e) {
                if (e.key() == ui::DeviceKey::Back) e.preventDefault();
            });
    }
    if (m_configurationFactory && !m_container) buildContainer();
}

void Nimbi::buildContainer() {
    if (m_container || !m_configurationFactory) return;
    // Kept local until build() succeeds: after an exception m_container stays null, and a later
    // call can try again.
    auto container = std::make_unique<container::Container>();
    try {
        m_configuration = m_configurationFactory();
        container->build(*m_configuration);
    } catch (const std::exception& e) {
        // No container: no models and no navigation; the frame shows the error.
        m_startupError = QString::fromUtf8(e.what());
        qCCritical(lcNavigation).noquote() << "The container could not be built:" << m_startupError;
        emit startupErrorChanged();
        return;
    }
    // Must come before the first use of sharedObject, which reads m_container and gives null
    // without it.
    m_container = std::move(container);
    // The container's shared object of a class, for QML: the container owns
    // its objects, and QML must never collect them.
    const auto sharedObject = [this](const QMetaObject& type) -> QObject* {
        QObject* found = m_container ? m_container->getObjectByMetaObject(&type) : nullptr;
        if (found) QQmlEngine::setObjectOwnership(found, QQmlEngine::CppOwnership);
        return found;
    };
    // The screens the tabs make take their models from the container, by the
    // class their `model` property names; the frame its sign-in model.
    for (ViewNavigatorCustom* navigator : m_navigators) navigator->setModelSource(sharedObject);
    // Published before the controller is looked up, so the frame has its sign-in model even if
    // that lookup fails.
    m_loginModel = qobject_cast<LoginPM*>(sharedObject(LoginPM::staticMetaObject));
    emit loginModelChanged();
    INavigationController* controller = nullptr;
    try {
        controller = m_container->get<INavigationController>();
    } catch (const std::exception& e) {
        qCCritical(lcNavigation).noquote() << e.what();
    }
    // Reached with null both when get() throws and when it returns null; the exception's own text
    // goes only to the log.
    if (!controller) {
        m_startupError = QStringLiteral("The configuration declares no navigation controller");
        qCCritical(lcNavigation).noquote() << m_startupError;
        emit startupErrorChanged();
        return;
    }
    setNavigationController(controller);
}

void Nimbi::handOver() {
    if (m_handedOver || !m_controller || !m_complete) return;
    // Set before the calls below, so that a nested call returns at once and the hand-over happens
    // a single time.
    m_handedOver = true;
    m_controller->setController(this);
    // At start the sign-in screen of the first tab; nothing for a screen
    // that is not a base view.
    ui::View* view = activeView();
    // The controller holds the application before it learns the first view id, because
    // setCurrentViewID already sends a counter-reset message.
    if (view && view->metaObject()->indexOfMethod("getID()") >= 0)
        m_controller->setCurrentViewID(NavigationController::viewIdOf(view));
    emit started();
}

// The static flag makes repeated calls harmless: the types are registered on the first one only.
void registerShellQmlTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    qml_register_types_Nimbi_Shell();
}

}  // namespace nimbi::shell
