#include "app/AppRunner.h"

#include "app/AppModule.h"
#include "app/ListModelsConfig.h"
#include "app/NavigationConfig.h"
#include "app/SessionConfig.h"
#include "domain/model/RecordClasses.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/container/Container.h"
#include "platform/events/EventFlow.h"
#include "platform/i18n/ResourceManager.h"
#include "platform/remoting/HttpTransport.h"
#include "platform/runtime/AppSettings.h"
#include "platform/runtime/Platform.h"
#include "platform/storage/LocalStore.h"
#include "platform/ui/UiModule.h"
#include "shell/MobileAppConfig.h"
#include "shell/Nimbi.h"
#include "shell/util/Brand.h"
#include "shell/views/UiSettings.h"
#include "shell/views/ViewsModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QUrl>

#include <exception>

namespace nimbi::shell {

namespace {

const QString SERVICE = QStringLiteral("service");

// A portal address is a scheme, a host and a port at most: the channel adds
// the web context and the endpoint itself.
bool validServiceHost(const QString& text) {
    const QUrl host(text, QUrl::StrictMode);
    const QString path = host.path();
    return host.isValid() && !host.host().isEmpty() &&
           (host.scheme() == QLatin1String("http") || host.scheme() == QLatin1String("https")) &&
           (path.isEmpty() || path == QLatin1String("/")) && !host.hasQuery() &&
           !host.hasFragment() && host.userInfo().isEmpty();
}

}  // namespace

AppRunner::AppRunner() = default;

AppRunner::~AppRunner() {
    stop();
}

Nimbi* AppRunner::application() const {
    return window_ ? window_->findChild<Nimbi*>(QStringLiteral("nimbi")) : nullptr;
}

container::Container* AppRunner::container() const {
    Nimbi* app = application();
    return app ? app->container() : nullptr;
}

bool AppRunner::start(const Options& options, QString* error) {
    // Each step leaves the reason in `text` when it fails; nothing is left running then.
    QString text;
    if (loadSettings(options, &text) && setUpRemoting(&text) && makeWindow(&text) &&
        buildContainer(&text))
        return true;
    if (error) *error = text;
    stop();
    return false;
}

bool AppRunner::loadSettings(const Options& options, QString* error) {
    // The file given, else the one beside the program, else the built-in ones.
    auto& settings = runtime::AppSettings::instance();
    settingsFile_ = options.settingsFile;
    if (settingsFile_.isEmpty()) {
        settingsFile_ = runtime::AppSettings::defaultPath();
        if (!QFileInfo(settingsFile_).isFile()) settingsFile_ = EMBEDDED_SETTINGS;
    }
    QString loadError;
    if (!settings.load(settingsFile_, &loadError)) {
        *error = loadError;
        return false;
    }
    // A file of another program: none of what follows would make sense of it.
    if (!settings.contains(SERVICE, QStringLiteral("host"))) {
        *error = QStringLiteral("the settings file %1 is not the app's: it has no [service] host")
                     .arg(settingsFile_);
        return false;
    }
    if (options.serviceHost) {
        if (!validServiceHost(*options.serviceHost)) {
            *error = QStringLiteral(
                         "--service-host takes a scheme, a host and a port, such as "
                         "http://127.0.0.1:8400, without a path: \"%1\"")
                         .arg(*options.serviceHost);
            return false;
        }
        QString host = *options.serviceHost;
        while (host.endsWith(QLatin1Char('/'))) host.chop(1);
        settings.setValue(SERVICE, QStringLiteral("host"), host);
    }
    // The brands' public home pages.
    Brand::applySiteSettings();
    return true;
}

bool AppRunner::setUpRemoting(QString* error) {
    // The timeout, the protocol aliases and the record classes.
    auto& transport = remoting::HttpTransport::instance();
    transport.resetSession();
    {
        QSettings file(settingsFile_, QSettings::IniFormat);
        transport.loadSettings(file);
    }
    amf::ClassRegistry& registry = domain::RecordClasses::appRegistry();
    const QStringList missing = domain::RecordClasses::setUp(registry);
    if (!missing.isEmpty()) {
        *error = QStringLiteral("the settings give no class alias for %1")
                     .arg(missing.join(QStringLiteral(", ")));
        return false;
    }
    transport.setClassRegistry(&registry);
    return true;
}

bool AppRunner::makeWindow(QString* error) {
    // Before any control exists: the remembered brand's colours.
    Nimbi::preinitialize();

    // The window is made by the main QML: smooth vector icons on the GPU.
    ui::requestSmoothShapes();
    engine_ = std::make_unique<QQmlApplicationEngine>();
    setupViews(engine_.get());
    events::registerQmlTypes();
    i18n::ResourceManager::getInstance()->attachEngine(engine_.get());
    UiSettings::instance()->setPortalHost(
        runtime::AppSettings::instance().text(QStringLiteral("portal"), QStringLiteral("host")));
    QObject::connect(engine_.get(), &QQmlEngine::warnings, engine_.get(),
                     [this](const QList<QQmlError>& warnings) {
                         qmlErrors_ += int(warnings.size());
                         for (const QQmlError& w : warnings) qmlErrorTexts_.append(w.toString());
                     });
    engine_->load(QUrl(app::MAIN_QML));
    if (engine_->rootObjects().isEmpty()) {
        *error = QStringLiteral("the main window cannot be made: %1")
                     .arg(qmlErrorTexts_.join(QStringLiteral("; ")));
        return false;
    }
    window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
    if (!window_) {
        *error = QStringLiteral("the main object is no window");
        return false;
    }
    // A device's screen asked for at run time (NIMBI_SCREEN_SIZE): the window
    // takes its size, so that the phone and tablet layouts can be tried here.
    if (qEnvironmentVariableIsSet("NIMBI_SCREEN_SIZE")) {
        const QSize device = runtime::Platform::instance().screenSize();
        if (device.isValid()) window_->resize(device);
    }
    return true;
}

bool AppRunner::buildContainer(QString* error) {
    auto* nimbi = application();
    if (!nimbi) {
        *error = QStringLiteral("the window holds no application object");
        return false;
    }
    // Every shared object, its wiring and the command mappings; the application
    // builds the container and hands itself to the navigation controller.
    const runtime::AppSettings* source = &runtime::AppSettings::instance();
    nimbi->setConfiguration([source]() -> std::unique_ptr<container::Configuration> {
        return std::make_unique<
            WithNavigationObjects<WithListModels<WithSessionObjects<MobileAppConfig>>>>(*source);
    });
    if (!nimbi->container()) {
        *error = QStringLiteral("the app cannot start: %1").arg(nimbi->startupError());
        return false;
    }
    return true;
}

void AppRunner::stop() {
    // The window first, and what its renderer lets go of, then the container.
    if (window_) {
        window_->hide();
        delete window_.data();
    }
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    engine_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    storage::LocalStore::flushAll();
    if (auto* transport = remoting::HttpTransport::existing()) transport->setClassRegistry(nullptr);
}

}  // namespace nimbi::shell
