#include "platform/remoting/HttpTransport.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QSettings>
#include <QUrl>

#include "platform/remoting/RemotingLog.h"

namespace nimbi::remoting {

namespace {

QPointer<HttpTransport> g_transport;

constexpr qint64 MEGABYTE = 1024 * 1024;
// Beyond this an answer could not be held at all.
constexpr int MAX_ANSWER_MEGABYTES = 4096;

int defaultPort(const QUrl& url) {
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}

// Whether `address` is a valid address on the scheme, host and port of `base`.
bool keepsOrigin(const QUrl& base, const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.userInfo().isEmpty() && url.scheme() == base.scheme() &&
           url.host() == base.host() && defaultPort(url) == defaultPort(base);
}

// A positive whole number from [service] `key`, or `fallback` with a warning.
int positiveSetting(QSettings& settings, const QString& key, int fallback, int max,
                    const char* unit) {
    const QString path = QStringLiteral("service/") + key;
    if (!settings.contains(path)) {
        qCWarning(lcRemoting).noquote()
            << "the settings give no [service]" << key << "- using" << fallback << unit;
        return fallback;
    }
    bool ok = false;
    const int value = settings.value(path).toString().trimmed().toInt(&ok);
    if (!ok || value <= 0 || value > max) {
        qCWarning(lcRemoting).noquote()
            << "[service]" << key << "of the settings is not a whole"
            << "number from 1 to" << max << "- using" << fallback << unit;
        return fallback;
    }
    return value;
}

}  // namespace

HttpTransport& HttpTransport::instance() {
    if (!g_transport) {
        Q_ASSERT_X(QCoreApplication::instance(), "HttpTransport", "needs an application object");
        g_transport = new HttpTransport(QCoreApplication::instance());
    }
    return *g_transport;
}

HttpTransport* HttpTransport::existing() {
    return g_transport.data();
}

HttpTransport::HttpTransport(QObject* parent) : QObject(parent) {
    network_ = new QNetworkAccessManager(this);
    // The default jar keeps cookies in memory only.
    network_->setCookieJar(new QNetworkCookieJar(network_));
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QNetworkCookieJar* HttpTransport::cookieJar() const {
    return network_->cookieJar();
}

void HttpTransport::setCallDeadline(std::chrono::milliseconds deadline) {
    timeout_ = deadline.count() > 0 ? deadline : std::chrono::milliseconds(DEFAULT_TIMEOUT);
}

void HttpTransport::setMaxAnswerBytes(qint64 bytes) {
    maxAnswerBytes_ = bytes > 0 ? bytes : DEFAULT_MAX_ANSWER_BYTES;
}

void HttpTransport::loadSettings(QSettings& settings) {
    // A day at most: the timer takes milliseconds in an int.
    setCallDeadline(std::chrono::seconds(positiveSetting(
        settings, QStringLiteral("timeoutSeconds"), int(DEFAULT_TIMEOUT.count()), 86400, "s")));
    setMaxAnswerBytes(positiveSetting(settings, QStringLiteral("maxAnswerMegabytes"),
                                      int(DEFAULT_MAX_ANSWER_BYTES / MEGABYTE),
                                      MAX_ANSWER_MEGABYTES, "MB") *
                      MEGABYTE);
    setAliases(ProtocolAliases::fromSettings(settings));
}

QString HttpTransport::gatewayUrl(const QString& baseUrl) const {
    const auto replaced = replaced_.constFind(baseUrl);
    if (replaced != replaced_.constEnd()) return *replaced;
    return baseUrl + suffixes_.value(baseUrl);
}

bool HttpTransport::appendToGatewayUrl(const QString& baseUrl, const QString& suffix) {
    const QUrl base(baseUrl);
    if (!keepsOrigin(base, baseUrl + suffix)) {
        // Neither the value nor the address is logged: either may hold a session id.
        if (isNewRefusal(baseUrl, suffix))
            qCWarning(lcRemoting).noquote()
                << "the server's session suffix would lead away from" << base.scheme()
                << base.host() << defaultPort(base) << "- it is ignored";
        return false;
    }
    // A later suffix replaces the earlier one; it is not added to it.
    suffixes_.insert(baseUrl, suffix);
    return true;
}

bool HttpTransport::replaceGatewayUrl(const QString& baseUrl, const QString& url) {
    const QUrl base(baseUrl);
    if (!keepsOrigin(base, url)) {
        if (isNewRefusal(baseUrl, url))
            qCWarning(lcRemoting).noquote()
                << "the server asked for a gateway address away from" << base.scheme()
                << base.host() << defaultPort(base) << "- it is ignored";
        return false;
    }
    replaced_.insert(baseUrl, url);
    return true;
}

bool HttpTransport::isNewRefusal(const QString& baseUrl, const QString& value) {
    // A server sends its header with every answer: one warning for each value.
    if (refused_.value(baseUrl) == value) return false;
    refused_.insert(baseUrl, value);
    return true;
}

void HttpTransport::resetSession() {
    emit sessionEnding();
    refused_.clear();
    clientId_.clear();
    suffixes_.clear();
    replaced_.clear();
    // The manager deletes the jar it owned.
    network_->setCookieJar(new QNetworkCookieJar(network_));
}

}  // namespace nimbi::remoting
