/*
 * Brings the app up in a fixed order and takes it down again. start() loads the settings, prepares
 * the remoting client, applies the remembered brand, builds the container and loads the QML last,
 * because later steps use what earlier ones set up. A step that reports failure goes through one
 * local helper, which stores the message, calls stop() and returns false. stop() therefore has to
 * cope with a half-built app, and the destructor relies on it as well.
 */
#include "shell/views/AppRunner.h"

#include "components/Injection.h"
#include "domain/model/RecordClasses.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/container/Container.h"
#include "platform/events/EventFlow.h"
#include "platform/i18n/ResourceManager.h"
#include "platform/remoting/HttpTransport.h"
#include "platform/runtime/AppSettings.h"
#include "platform/storage/LocalStore.h"
#include "shell/MobileAppConfig.h"
#include "shell/application/SessionObjects.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/nimbiutils/ConstantUtils.h"
#include "shell/nimbiutils/NimbiColorUtils.h"
#include "shell/util/Brand.h"
#include "shell/views/ShellViews.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QUrl>

#include <exception>

namespace nimbi::shell {

namespace {

const QString SERVICE = QStringLiteral("service");

// Before any control exists: the theme of the brand the device remembers, the
// default brand's when the store is empty.
void applyRememberedBrand() {
    // Only a completely empty store selects the default brand; a store with other entries passes
    // on whatever it gives for the brand key.
    auto store = storage::LocalStore::getLocal(ConstantUtils::SHARED_OBJECT_NAME);
    const QString brand = store->isEmpty()
                              ? Brand::DRAVON_CODE
                              : store->value(SharedObjectManager::BRANDNAME_KEY).toString();
    NimbiColorUtils::getInstance()->setCurrentBrand(brand);
}

bool validServiceHost(const QString& text) {
    // Strict mode rejects malformed text instead of mending it. A text without a scheme fails as
    // well: in "portal:8400" the word before the colon is read as the scheme, which leaves the
    // host empty.
    const QUrl host(text, QUrl::StrictMode);
    return host.isValid() && !host.host().isEmpty() &&
           (host.scheme() == QLatin1String("http") || host.scheme() == QLatin1String("https"));
}

}  // namespace

AppRunner::AppRunner() = default;

AppRunner::~AppRunner() {
    stop();
}

QQuickItem* AppRunner::application() const {
    // Null before a successful start, and also when the window has no item with the object name
    // "nimbi".
    return window_ ? window_->findChild<QQuickItem*>(QStringLiteral("nimbi")) : nullptr;
}

bool AppRunner::start(const Options& options, QString* error) {
    // Releases whatever has been made so far; error may be null when the caller wants no text.
    auto failed = [this, error](const QString& text) {
        if (error) *error = text;
        stop();
        return false;
    };

    // Settings: the file given, else the one beside the program, else the built-in ones.
    auto& settings = runtime::AppSettings::instance();
    settingsFile_ = options.settingsFile;
    if (settingsFile_.isEmpty()) {
        settingsFile_ = runtime::AppSettings::defaultPath();
        // Only the default path falls back to the built-in settings. A file named in the options
        // is kept as it is, so if it cannot be read, load() below ends the start.
        if (!QFileInfo(settingsFile_).isFile()) settingsFile_ = EMBEDDED_SETTINGS;
    }
    if (!settings.load(settingsFile_))
        return failed(QStringLiteral("cannot read the settings file %1").arg(settingsFile_));
    if (!options.serviceHost.isEmpty()) {
        if (!validServiceHost(options.serviceHost))
            return failed(
                QStringLiteral("the service host is an http or https address, such as "
                               "http://127.0.0.1:8400"));
        // Set after load(), so the option has the last word over a host from the file, and before
        // the container is built from these settings.
        settings.setValue(SERVICE, QStringLiteral("host"), options.serviceHost);
    }

    // The remoting client: timeout, protocol aliases and the record classes.
    auto& transport = remoting::HttpTransport::instance();
    // The transport is shared by the whole process and outlives this runner, so the session of an
    // earlier start is dropped first.
    transport.resetSession();
    {
        // The transport reads the settings file through its own QSettings, not through the
        // AppSettings object filled above.
        QSettings file(settingsFile_, QSettings::IniFormat);
        transport.loadSettings(file);
    }
    registry_ = std::make_unique<amf::ClassRegistry>();
    const QStringList missing = domain::RecordClasses::setUp(*registry_);
    // One missing alias is enough to refuse the start; the message names them all.
    if (!missing.isEmpty())
        return failed(QStringLiteral("the settings give no class alias for %1")
                          .arg(missing.join(QStringLiteral(", "))));
    // The transport gets a plain pointer while this runner keeps ownership, so stop() must clear
    // it before the registry goes.
    transport.setClassRegistry(registry_.get());

    applyRememberedBrand();

    // The container: every shared object, its wiring and the command mappings.
    try {
        // Both objects stay members, and stop() drops the container before the configuration it
        // was built from. A std::exception thrown here becomes a failed start.
        configuration_ = std::make_unique<WithSessionObjects<MobileAppConfig>>(settings);
        container_ = std::make_unique<container::Container>();
        container_->build(*configuration_);
    } catch (const std::exception& e) {
        return failed(QStringLiteral("the app cannot start: %1").arg(QString::fromUtf8(e.what())));
    }
    // Done before any QML is loaded, so that objects created by Main.qml can already reach the
    // container.
    components::Injection::setContainer(container_.get());

    engine_ = std::make_unique<QQmlApplicationEngine>();
    setupViews(engine_.get());
    events::registerQmlTypes();
    i18n::ResourceManager::getInstance()->attachEngine(engine_.get());
    // The host is read once here; a later change of the setting does not reach this property.
    engine_->rootContext()->setContextProperty(
        QStringLiteral("nimbiPortalHost"),
        settings.text(QStringLiteral("portal"), QStringLiteral("host")));
    // Connected before load(), so that errors of the load itself are gathered for the failure
    // message below. Warnings that come later in the run are counted too. The engine is the
    // context object, so the connection ends with it.
    QObject::connect(engine_.get(), &QQmlEngine::warnings, engine_.get(),
                     [this](const QList<QQmlError>& warnings) {
                         qmlErrors_ += int(warnings.size());
                         for (const QQmlError& w : warnings) qmlErrorTexts_.append(w.toString());
                     });
    engine_->load(QUrl(QStringLiteral("qrc:/Nimbi/Views/Main.qml")));
    // load() returns no result; an empty list of root objects is the sign that it failed.
    if (engine_->rootObjects().isEmpty())
        return failed(QStringLiteral("the main window cannot be made: %1")
                          .arg(qmlErrorTexts_.join(QStringLiteral("; "))));
    window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
    if (!window_) return failed(QStringLiteral("the main object is no window"));
    return true;
}

// Works from any stage: each step tests for null or resets a pointer that may be empty, so it can
// follow a failed start or an earlier stop().
void AppRunner::stop() {
    // The window first, and what its renderer lets go of, then the container.
    if (window_) {
        window_->hide();
        delete window_.data();
    }
    // Deleting one object can queue the deletion of others, hence several rounds. Deferred
    // deletions are sent explicitly because processEvents() alone may leave them waiting for the
    // outer event loop.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // The engine goes before the container, since its QML objects may still use what the container
    // holds.
    engine_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cleared first, so nothing destroyed along with the container can reach it through Injection.
    components::Injection::setContainer(nullptr);
    container_.reset();
    configuration_.reset();
    // Flushed after the container is gone, so that anything its objects store while they end is
    // written as well.
    storage::LocalStore::flushAll();
    // existing() can give null, for which there is nothing to detach; otherwise the transport must
    // let go of the registry before it is freed.
    if (auto* transport = remoting::HttpTransport::existing()) transport->setClassRegistry(nullptr);
    registry_.reset();
}

}  // namespace nimbi::shell
