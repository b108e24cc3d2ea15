/*
 * Holds the remoting channel's settings and fills them from a process-wide table by destination,
 * from the app's settings, or from an XML file fetched asynchronously. All three routes end in the
 * same setters, which signal only real changes. A load runs from loadOptions to the reply's
 * finished signal, then to configLoaded, which parses the whole text before it sets a field, or to
 * configError. Both kinds of failure meet in fail, which logs and emits loadFailed.
 */
#include "framework/vorp/application/ServiceConfiguration.h"

#include "framework/vorp/util/HTTPUtil.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/AppSettings.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QXmlStreamReader>

namespace nimbi::framework {

Q_LOGGING_CATEGORY(lcServiceConfiguration, "nimbi.framework.serviceconfig")

namespace {

QHash<QString, ServiceConfiguration::Entry>& servicesConfig() {
    static QHash<QString, ServiceConfiguration::Entry> table;
    return table;
}

QUrl addressToUrl(const QString& address) {
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("file") || scheme == QLatin1String("qrc"))
        return url;
    // A Windows path such as C:/app/remoteconfig.xml parses as a URL with the scheme "c", so any
    // scheme not listed above is taken as a local path. A relative path is resolved against the
    // working directory.
    return QUrl::fromLocalFile(QFileInfo(address).absoluteFilePath());
}

// Tells the setters whether the value changed, so that setting an equal value emits no signal.
template <typename T>
bool assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

ServiceConfiguration::ServiceConfiguration(QObject* parent) : QObject(parent) {}

ServiceConfiguration::~ServiceConfiguration() = default;

void ServiceConfiguration::setConfiguration(const QString& destination, const QString& hostName,
                                            const QString& context, const QString& channelId,
                                            const QString& endPoint) {
    auto& table = servicesConfig();
    if (table.contains(destination)) return;
    table.insert(destination, Entry{destination, hostName, context, channelId, endPoint});
}

std::optional<ServiceConfiguration::Entry> ServiceConfiguration::getConfiguration(
    const QString& destination) {
    const auto& table = servicesConfig();
    auto it = table.constFind(destination);
    if (it == table.cend()) it = table.constFind(QStringLiteral("*"));
    if (it == table.cend()) return std::nullopt;
    return *it;
}

void ServiceConfiguration::resetConfigurations() {
    servicesConfig().clear();
}

void ServiceConfiguration::initFromConfiguration(const QString& destination) {
    const auto entry = getConfiguration(destination);
    if (!entry) return;
    // Each setter emits its signal at once, so a listener to hostnameChanged still sees the old
    // context, endpoint and channel id.
    setHostname(entry->hostName);
    setContext(entry->context);
    setEndpoint(entry->endPoint);
    setChannelId(entry->channelId);
}

bool ServiceConfiguration::applySettings(const runtime::AppSettings& settings) {
    bool complete = true;
    // Logs a missing key and clears complete, but the keys after it are still applied.
    auto present = [&](const char* key) {
        if (settings.contains(SETTINGS_GROUP, QLatin1String(key))) return true;
        qCWarning(lcServiceConfiguration).noquote()
            << "Setting" << SETTINGS_GROUP + QLatin1Char('/') + QLatin1String(key)
            << "is missing; the remoting channel keeps" << key << "as it was";
        complete = false;
        return false;
    };
    if (present("host")) setHostname(settings.text(SETTINGS_GROUP, QStringLiteral("host")));
    if (present("context")) setContext(settings.text(SETTINGS_GROUP, QStringLiteral("context")));
    if (present("endpoint")) setEndpoint(settings.text(SETTINGS_GROUP, QStringLiteral("endpoint")));
    if (present("channelId"))
        setChannelId(settings.text(SETTINGS_GROUP, QStringLiteral("channelId")));
    if (present("pollingEnabled"))
        setPollingEnabled(
            settings.flag(SETTINGS_GROUP, QStringLiteral("pollingEnabled"), m_pollingEnabled));
    return complete;
}

void ServiceConfiguration::load() {
    loadOptions(m_configFileName);
}

QNetworkAccessManager* ServiceConfiguration::network() {
    // Made at the first load with this object as parent, so it ends with the configuration.
    if (!m_network) m_network = new QNetworkAccessManager(this);
    return m_network;
}

void ServiceConfiguration::loadOptions(const QString& address) {
    const QUrl url = addressToUrl(address);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network()->get(request);
    // With this as context object, the connection goes when the configuration is destroyed, and
    // the lambda cannot run on a dead object. Overlapping loads are not ordered: the last one to
    // finish well sets the final values.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // Deletion is deferred because the reply is still emitting and is read below.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            // The reason names the address; a password in it stays out of the log.
            QString reason = reply->errorString();
            reason.replace(reply->url().toString(), reply->url().toString(QUrl::RemoveUserInfo));
            configError(QStringLiteral("[IOErrorEvent type=\"ioError\" text=\"%1\"]").arg(reason));
            return;
        }
        configLoaded(reply->readAll());
    });
}

void ServiceConfiguration::configLoaded(const QByteArray& text) {
    // Read the whole document first: a text that is not well-formed changes nothing.
    QHash<QString, QString> settings;
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // Only elements directly under the root are settings. With a root holding hostname and
            // context, the root makes depth 1 and hostname 2; reading its text also takes its end
            // tag, so depth returns to 1 and context is again met at 2.
            if (depth == 2) {
                const QString name = reader.name().toString();
                const QString value = reader.readElementText(QXmlStreamReader::SkipChildElements);
                --depth;  // readElementText consumed the end of the element
                // Each element is expected once; the first one counts.
                if (!settings.contains(name)) settings.insert(name, value);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // atEnd is also true after a parse error, so only this check tells a complete document from a
    // broken one.
    if (reader.hasError()) {
        fail(QStringLiteral("The service configuration is not well-formed XML: %1 (line %2, "
                            "column %3)")
                 .arg(reader.errorString())
                 .arg(reader.lineNumber())
                 .arg(reader.columnNumber()));
        return;
    }

    // Names match by exact case, and a missing element reads as empty. So, unlike applySettings, a
    // load overwrites all five fields: without a context element the context becomes empty, and
    // polling is on only for the exact text "true".
    auto textOf = [&settings](const char* name) {
        return settings.value(QLatin1String(name), QStringLiteral(""));
    };
    setChannelId(textOf("channelid"));
    QString host = textOf("hostname");
    if (host == LOCAL_SERVER) {
        const QString protocol = HTTPUtil::getProtocol();
        const QString pageHost = HTTPUtil::getHostName();
        if (protocol.isEmpty() || pageHost.isEmpty()) {
            qCWarning(lcServiceConfiguration)
                << "The hosting page's location is unknown; the host stays" << host;
        } else {
            // The protocol must bring its own colon, as in "https:", since only the slashes are
            // added here.
            host = protocol + QStringLiteral("//") + pageHost;
            const QString port = HTTPUtil::getPort();
            if (!port.isEmpty()) host += QLatin1Char(':') + port;
        }
    }
    setHostname(host);
    setContext(textOf("context"));
    setEndpoint(textOf("endpoint"));
    setPollingEnabled(textOf("pollingEnabled") == QLatin1String("true"));

    // Emitted after all fields are set, so listeners read the complete configuration. m_dispatcher
    // is tested afterwards, as a slot may have destroyed it and so cleared the QPointer.
    emit loadCompleted();
    if (m_dispatcher)
        events::EventDispatcher::dispatchEvent(m_dispatcher, QStringLiteral("complete"));
}

void ServiceConfiguration::configError(const QString& eventText) {
    fail(QStringLiteral("There was a problem with the loading of config.xml file ") + eventText);
}

// Only the log and loadFailed carry a failure; nothing is dispatched on the dispatcher.
void ServiceConfiguration::fail(const QString& message) {
    qCWarning(lcServiceConfiguration).noquote() << message;
    emit loadFailed(message);
}

void ServiceConfiguration::setPollingEnabled(bool value) {
    if (assign(m_pollingEnabled, value)) emit pollingEnabledChanged();
}
void ServiceConfiguration::setDispatcher(QObject* value) {
    // Compared here because assign needs field and value of one type, and this is a QPointer
    // against a plain pointer. The dispatcher is not owned: if it is destroyed, the field turns
    // null without dispatcherChanged.
    if (m_dispatcher == value) return;
    m_dispatcher = value;
    emit dispatcherChanged();
}
void ServiceConfiguration::setConfigFileName(const QString& value) {
    if (assign(m_configFileName, value)) emit configFileNameChanged();
}
void ServiceConfiguration::setChannelId(const QString& value) {
    if (assign(m_channelId, value)) emit channelIdChanged();
}
void ServiceConfiguration::setContext(const QString& value) {
    if (assign(m_context, value)) emit contextChanged();
}
void ServiceConfiguration::setHostname(const QString& value) {
    if (assign(m_hostname, value)) emit hostnameChanged();
}
void ServiceConfiguration::setEndpoint(const QString& value) {
    if (assign(m_endpoint, value)) emit endpointChanged();
}

}  // namespace nimbi::framework
