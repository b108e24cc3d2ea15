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
// the server assigned, the session suffix of each gateway URL, the deadline of
// a request, the largest answer taken and the protocol aliases. Lives on the
// UI thread; nothing here is ever written to disk.
//
// The gateway stays where the settings put it: the server may give a session
// suffix or a new address on the configured scheme, host and port, never
// another origin.
class HttpTransport final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds DEFAULT_TIMEOUT{60};
    static constexpr qint64 DEFAULT_MAX_ANSWER_BYTES = 8 * 1024 * 1024;

    // The process-wide instance, created on first use and owned by the
    // application object.
    static HttpTransport& instance();
    // The instance if one exists (it is gone once the application object is).
    static HttpTransport* existing();

    QNetworkAccessManager* network() const { return network_; }
    QNetworkCookieJar* cookieJar() const;

    // The time a request has for its whole exchange, from sending to the last
    // byte of the answer; past it the request is aborted and its calls fail
    // as on any timeout. Zero or less gives the default.
    std::chrono::milliseconds callDeadline() const { return timeout_; }
    void setCallDeadline(std::chrono::milliseconds deadline);

    // The largest answer body taken: a larger announced length is refused
    // before the body is read, and a body that grows past it is aborted; the
    // calls fail. Zero or less gives the default.
    qint64 maxAnswerBytes() const { return maxAnswerBytes_; }
    void setMaxAnswerBytes(qint64 bytes);

    const ProtocolAliases& aliases() const { return aliases_; }
    void setAliases(const ProtocolAliases& aliases) { aliases_ = aliases; }

    // The record classes answers are decoded to; without a registry every typed
    // object decodes to an amf::Object. Not owned.
    void setClassRegistry(const amf::ClassRegistry* registry) { options_.registry = registry; }
    const amf::Options& codecOptions() const { return options_; }

    // Reads [service] timeoutSeconds and maxAnswerMegabytes and the
    // [protocolAliases] group. A missing or malformed value gives the default,
    // with one warning.
    void loadSettings(QSettings& settings);

    // The server's messaging client id ("DSId"), empty until an answer gives one.
    const QString& clientId() const { return clientId_; }
    void setClientId(const QString& id) { clientId_ = id; }

    // The address to call for a channel's base URL: the base with the session
    // suffix the server asked for, or the URL that replaced it.
    QString gatewayUrl(const QString& baseUrl) const;
    // Both take the server's value only when the address it gives keeps the
    // base's scheme, host and port; another one is ignored, with one warning
    // for each value the server sends in the session, and false is returned.
    bool appendToGatewayUrl(const QString& baseUrl, const QString& suffix);
    bool replaceGatewayUrl(const QString& baseUrl, const QString& url);

    // Ends the portal session, at start and at every sign-off: every channel
    // aborts the request it has in flight and fails it, with the calls still
    // queued, in a later event-loop turn, and connects again before its next
    // call; the client id, the session suffixes, the replaced addresses and
    // every cookie are forgotten, so that the next call goes to the address
    // of the settings as on a first start.
    void resetSession();

signals:
    // Emitted by resetSession() before anything is forgotten.
    void sessionEnding();

private:
    explicit HttpTransport(QObject* parent);
    bool isNewRefusal(const QString& baseUrl, const QString& value);

    QNetworkAccessManager* network_ = nullptr;
    std::chrono::milliseconds timeout_ = DEFAULT_TIMEOUT;
    qint64 maxAnswerBytes_ = DEFAULT_MAX_ANSWER_BYTES;
    ProtocolAliases aliases_;
    amf::Options options_;
    QString clientId_;
    QHash<QString, QString> suffixes_;
    QHash<QString, QString> replaced_;
    // The last value refused for each base URL.
    QHash<QString, QString> refused_;
};

}  // namespace nimbi::remoting
