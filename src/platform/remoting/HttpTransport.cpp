#include "platform/remoting/HttpTransport.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QSettings>

#include "platform/remoting/RemotingLog.h"

namespace nimbi::remoting {

namespace {
QPointer<HttpTransport> g_transport;
}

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

void HttpTransport::setTransferTimeout(std::chrono::milliseconds timeout) {
    timeout_ = timeout.count() > 0 ? timeout : std::chrono::milliseconds(DEFAULT_TIMEOUT);
}

void HttpTransport::loadSettings(QSettings& settings) {
    bool ok = false;
    const int seconds = settings.value(QStringLiteral("service/timeoutSeconds")).toInt(&ok);
    if (ok && seconds > 0)
        setTransferTimeout(std::chrono::seconds(seconds));
    else
        setTransferTimeout(DEFAULT_TIMEOUT);
    setAliases(ProtocolAliases::fromSettings(settings));
}

QString HttpTransport::gatewayUrl(const QString& baseUrl) const {
    const auto replaced = replaced_.constFind(baseUrl);
    if (replaced != replaced_.constEnd()) return *replaced;
    return baseUrl + suffixes_.value(baseUrl);
}

void HttpTransport::appendToGatewayUrl(const QString& baseUrl, const QString& suffix) {
    // A later suffix replaces the earlier one; it is not added to it.
    suffixes_.insert(baseUrl, suffix);
}

void HttpTransport::replaceGatewayUrl(const QString& baseUrl, const QString& url) {
    replaced_.insert(baseUrl, url);
}

void HttpTransport::resetSession() {
    clientId_.clear();
    suffixes_.clear();
    replaced_.clear();
    // The manager deletes the jar it owned.
    network_->setCookieJar(new QNetworkCookieJar(network_));
}

}  // namespace nimbi::remoting
