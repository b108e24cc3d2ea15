#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>

#include "platform/amf/Options.h"
#include "platform/remoting/ProtocolAliases.h"

class QNetworkAccessManager;
class QNetworkCookieJar;
class QSettings;

namespace nimbi::remoting {

// What all channels of the process share: one QNetworkAccessManager with its
// in-memory cookie jar (the portal's session cookie), the messaging client id
// the server assigned, the session suffix of each gateway URL, the transfer
// timeout and the protocol aliases. Lives on the UI thread; nothing here is
// ever written to disk.
class HttpTransport final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds DEFAULT_TIMEOUT{60};

    // The process-wide instance, created on first use and owned by the
    // application object.
    static HttpTransport& instance();
    // The instance if one exists (it is gone once the application object is).
    static HttpTransport* existing();

    QNetworkAccessManager* network() const { return network_; }
    QNetworkCookieJar* cookieJar() const;

    std::chrono::milliseconds transferTimeout() const { return timeout_; }
    void setTransferTimeout(std::chrono::milliseconds timeout);

    const ProtocolAliases& aliases() const { return aliases_; }
    void setAliases(const ProtocolAliases& aliases) { aliases_ = aliases; }

    // The record classes answers are decoded to; without a registry every typed
    // object decodes to an amf::Object. Not owned.
    void setClassRegistry(const amf::ClassRegistry* registry) { options_.registry = registry; }
    const amf::Options& codecOptions() const { return options_; }

    // Reads [service] timeoutSeconds and the [protocolAliases] group.
    void loadSettings(QSettings& settings);

    // The server's messaging client id ("DSId"), empty until an answer gives one.
    const QString& clientId() const { return clientId_; }
    void setClientId(const QString& id) { clientId_ = id; }

    // The address to call for a channel's base URL: the base with the session
    // suffix the server asked for, or the URL that replaced it.
    QString gatewayUrl(const QString& baseUrl) const;
    void appendToGatewayUrl(const QString& baseUrl, const QString& suffix);
    void replaceGatewayUrl(const QString& baseUrl, const QString& url);

    // Forgets the client id, the session suffixes and every cookie.
    void resetSession();

private:
    explicit HttpTransport(QObject* parent);

    QNetworkAccessManager* network_ = nullptr;
    std::chrono::milliseconds timeout_ = DEFAULT_TIMEOUT;
    ProtocolAliases aliases_;
    amf::Options options_;
    QString clientId_;
    QHash<QString, QString> suffixes_;
    QHash<QString, QString> replaced_;
};

}  // namespace nimbi::remoting
