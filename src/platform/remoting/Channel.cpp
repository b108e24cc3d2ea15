#include "platform/remoting/Channel.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "platform/remoting/ChannelFaults.h"
#include "platform/remoting/HttpTransport.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/remoting/RemotingLog.h"

namespace nimbi::remoting {

using detail::Phase;

namespace {

const QString APPEND_TO_GATEWAY_URL = QStringLiteral("AppendToGatewayUrl");
const QString REPLACE_GATEWAY_URL = QStringLiteral("ReplaceGatewayUrl");
const QString REQUEST_PERSISTENT_HEADER = QStringLiteral("RequestPersistentHeader");

// Completes tokens from a later event-loop turn: used where no reply signal is
// there to carry the completion (a channel going away, a call that could not
// be encoded).
void faultLater(QList<PendingCallPtr> tokens, const Fault& fault) {
    // Without an application object there is no later turn: the program ends.
    if (tokens.isEmpty() || !QCoreApplication::instance()) return;
    QTimer::singleShot(0, QCoreApplication::instance(), [tokens = std::move(tokens), fault] {
        for (const PendingCallPtr& token : tokens) token->applyFault(fault);
    });
}

// Finds the answer to the call sent as "/N" in `packet` and reads it into `answer`;
// false when the packet has none. Throws std::exception on an answer it cannot read.
bool findAnswer(const detail::IncomingPacket& packet, const QString& responseUri,
                detail::Answer& answer) {
    for (const detail::IncomingMessage& m : packet.messages) {
        const bool isResult = m.targetUri == responseUri + QStringLiteral("/onResult");
        const bool isStatus = m.targetUri == responseUri + QStringLiteral("/onStatus");
        if (!isResult && !isStatus) continue;
        answer = detail::readAnswer(m.value, isStatus);
        return true;
    }
    return false;
}

// The fault an error answer carries.
Fault faultOf(const detail::Answer& answer) {
    Fault fault;
    fault.faultCode = answer.faultCode;
    fault.faultString = answer.faultString;
    fault.faultDetail = answer.faultDetail;
    fault.rootCause = answer.rootCause;
    fault.content = answer.extendedData;
    return fault;
}

}  // namespace

Channel::Channel(const QString& id, const QString& uri, QObject* parent)
    : QObject(parent), id_(id), uri_(uri) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        abortInFlight(QStringLiteral("no complete answer within %1 ms")
                          .arg(HttpTransport::instance().callDeadline().count()));
    });
    if (QCoreApplication::instance())
        connect(&HttpTransport::instance(), &HttpTransport::sessionEnding, this,
                &Channel::onSessionEnding);
    // Sign-in arguments and filters carry the user's password: over plain HTTP
    // they travel in clear. Loopback (the demo portal) is the expected case.
    const QUrl url(uri);
    if (url.scheme() == QLatin1String("http")) {
        const QHostAddress address(url.host());
        const bool loopback =
            url.host() == QLatin1String("localhost") || (!address.isNull() && address.isLoopback());
        if (!loopback)
            qCWarning(lcRemoting).noquote()
                << "channel" << id_ << "uses plain HTTP to" << url.host()
                << "- credentials travel unencrypted; configure an https host";
    }
}

Channel::~Channel() {
    // No call may stay pending forever: what this channel still holds fails.
    const QList<PendingCallPtr> tokens = tokensOf(inFlight_.calls) + tokensOf(queue_);
    if (inFlight_.reply) {
        inFlight_.reply->disconnect(this);
        inFlight_.reply->abort();
        inFlight_.reply->deleteLater();
    }
    const HttpTransport* transport = HttpTransport::existing();
    const QString url = transport ? transport->gatewayUrl(uri_) : uri_;
    faultLater(tokens, detail::transportFault(connected_ ? Phase::Call : Phase::Connect,
                                              detail::NET_CALL_FAILED,
                                              QStringLiteral("HTTP: Failed"), url));
}

void Channel::setPollingEnabled(bool enabled) {
    if (pollingEnabled_ == enabled) return;
    pollingEnabled_ = enabled;
    emit pollingEnabledChanged();
}

void Channel::setConnected(bool connected) {
    if (connected_ == connected) return;
    connected_ = connected;
    emit connectedChanged();
}

QString Channel::endpointUrl() const {
    return HttpTransport::instance().gatewayUrl(uri_);
}

void Channel::setPersistentHeader(const detail::PersistentHeader& header) {
    for (detail::PersistentHeader& existing : persistentHeaders_) {
        if (existing.name == header.name) {
            existing = header;
            return;
        }
    }
    persistentHeaders_.append(header);
}

void Channel::enqueue(const PendingCallPtr& token, const QByteArray& encodedCall,
                      RemoteObject* remoteObject) {
    queue_.append(Call{token, encodedCall, remoteObject, {}});
    scheduleFlush();
}

void Channel::scheduleFlush() {
    if (flushScheduled_ || inFlight_.reply) return;
    flushScheduled_ = true;
    QTimer::singleShot(0, this, &Channel::flush);
}

QString Channel::nextResponseUri() {
    return QStringLiteral("/%1").arg(++responseCounter_);
}

void Channel::flush() {
    flushScheduled_ = false;
    if (inFlight_.reply || queue_.isEmpty()) return;

    HttpTransport& transport = HttpTransport::instance();
    QList<detail::OutgoingMessage> messages;
    inFlight_ = InFlight{};
    if (!connected_) {
        inFlight_.isPing = true;
        inFlight_.pingId = detail::newMessageId();
        inFlight_.pingUri = nextResponseUri();
        messages.append(
            {inFlight_.pingUri,
             detail::encodePing(transport.aliases(), inFlight_.pingId, transport.clientId())});
    } else {
        inFlight_.calls = std::exchange(queue_, {});
        for (Call& call : inFlight_.calls) {
            call.responseUri = nextResponseUri();
            messages.append({call.responseUri, call.value});
        }
    }
    QByteArray body;
    try {
        body = detail::encodePacket(persistentHeaders_, messages);
    } catch (const std::exception& e) {
        qCWarning(lcRemoting).noquote() << "channel" << id_ << "cannot build packet:" << e.what();
        QList<PendingCallPtr> tokens;
        for (const Call& call : std::as_const(inFlight_.calls)) tokens.append(call.token);
        if (inFlight_.isPing)
            for (const Call& call : std::as_const(queue_)) tokens.append(call.token);
        if (inFlight_.isPing) queue_.clear();
        inFlight_ = InFlight{};
        faultLater(tokens, detail::sendFault(QStringLiteral("The packet cannot be encoded")));
        return;
    }

    inFlight_.url = endpointUrl();
    QNetworkRequest request{QUrl(inFlight_.url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-amf"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = transport.network()->post(request, body);
    inFlight_.reply = reply;
    // The whole exchange, not only a silence: an answer that trickles in
    // would otherwise hold the channel for as long as it lasts.
    deadline_.start(transport.callDeadline());
    connect(reply, &QNetworkReply::finished, this, &Channel::onFinished);
    connect(reply, &QNetworkReply::metaDataChanged, this, &Channel::checkAnswerSize);
    connect(reply, &QNetworkReply::readyRead, this, &Channel::checkAnswerSize);
    // TLS errors are never ignored: the reply then ends with an error.
    connect(reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
        qCWarning(lcRemoting).noquote()
            << "channel" << id_ << "TLS verification failed with" << errors.size() << "error(s)";
    });
    qCDebug(lcRemoting).noquote() << "channel" << id_ << (inFlight_.isPing ? "ping" : "call")
                                  << "packet of" << messages.size() << "message(s)," << body.size()
                                  << "bytes";
}

void Channel::onFinished() {
    QNetworkReply* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || reply != inFlight_.reply) return;
    deadline_.stop();
    reply->deleteLater();
    // Responders run from here and may delete this channel.
    const QPointer<Channel> self(this);

    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const Phase phase = inFlight_.isPing ? Phase::Connect : Phase::Call;
    if (!statusAttr.isValid()) {
        qCWarning(lcRemoting).noquote()
            << "channel" << id_ << "request failed without HTTP status, network error"
            << static_cast<int>(reply->error());
        failInFlight(phase, detail::NET_CALL_FAILED, QStringLiteral("HTTP: Failed"));
    } else if (const int status = statusAttr.toInt(); status != 200) {
        qCWarning(lcRemoting).noquote() << "channel" << id_ << "HTTP status" << status;
        failInFlight(phase, detail::NET_CALL_FAILED, QStringLiteral("HTTP: Status %1").arg(status));
    } else {
        const QByteArray bytes = reply->readAll();
        if (reply->error() != QNetworkReply::NoError) {
            // A transfer broken off after the status line.
            qCWarning(lcRemoting).noquote()
                << "channel" << id_ << "transfer broken off, network error"
                << static_cast<int>(reply->error());
            failInFlight(phase, detail::NET_CALL_FAILED, QStringLiteral("HTTP: Failed"));
        } else {
            qCDebug(lcRemoting).noquote()
                << "channel" << id_ << "answer of" << bytes.size() << "bytes";
            handlePacket(bytes);
        }
    }
    if (self && !queue_.isEmpty()) scheduleFlush();
}

void Channel::checkAnswerSize() {
    QNetworkReply* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || reply != inFlight_.reply) return;
    const qint64 max = HttpTransport::instance().maxAnswerBytes();
    // The announced length is refused before the body is read; a body without
    // one, or longer than announced, when it has grown past the bound.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && announced.toLongLong() > max)
        abortInFlight(QStringLiteral("answer of %1 bytes announced, more than the %2 taken")
                          .arg(announced.toLongLong())
                          .arg(max));
    else if (reply->bytesAvailable() > max)
        abortInFlight(QStringLiteral("answer longer than the %1 bytes taken").arg(max));
}

void Channel::abortInFlight(const QString& why) {
    QNetworkReply* reply = inFlight_.reply;
    if (!reply) return;
    deadline_.stop();
    qCWarning(lcRemoting).noquote() << "channel" << id_ << "request aborted:" << why;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    // Responders run from here and may delete this channel.
    const QPointer<Channel> self(this);
    failInFlight(inFlight_.isPing ? Phase::Connect : Phase::Call, detail::NET_CALL_FAILED,
                 QStringLiteral("HTTP: Failed"));
    if (self && !queue_.isEmpty()) scheduleFlush();
}

void Channel::onSessionEnding() {
    // The calls made until now belong to the session that ends: the request in
    // flight is dropped, and what is queued is not sent into the next session.
    // They fail a turn later, once whoever ends the session has done so.
    const QList<PendingCallPtr> tokens = tokensOf(inFlight_.calls) + tokensOf(queue_);
    const QString url = inFlight_.url.isEmpty() ? endpointUrl() : inFlight_.url;
    const Phase phase = connected_ ? Phase::Call : Phase::Connect;
    if (inFlight_.reply) {
        deadline_.stop();
        inFlight_.reply->disconnect(this);
        inFlight_.reply->abort();
        inFlight_.reply->deleteLater();
    }
    if (!tokens.isEmpty())
        qCDebug(lcRemoting).noquote()
            << "channel" << id_ << "session ends;" << tokens.size() << "call(s) dropped";
    inFlight_ = InFlight{};
    queue_.clear();
    setConnected(false);
    faultLater(tokens, detail::transportFault(phase, detail::NET_CALL_FAILED,
                                              QStringLiteral("HTTP: Failed"), url));
}

void Channel::failInFlight(Phase phase, const QString& code, const QString& description) {
    const Fault fault = detail::transportFault(phase, code, description, inFlight_.url);
    InFlight done = std::exchange(inFlight_, {});
    setConnected(false);
    if (done.isPing) {
        // Nothing got through: every waiting call fails with the connect fault.
        failQueued(fault);
        return;
    }
    faultEach(done.calls, fault);
}

void Channel::failQueued(const Fault& fault) {
    faultEach(std::exchange(queue_, {}), fault);
}

void Channel::faultEach(const QList<Call>& calls, const Fault& fault, const QVariant& message) {
    // A responder may delete this channel; the calls left then fail later.
    const QPointer<Channel> self(this);
    for (qsizetype i = 0; i < calls.size(); ++i) {
        if (!self) {
            faultLater(tokensOf(calls.mid(i)), fault);
            return;
        }
        calls[i].token->applyFault(fault, message);
    }
}

QList<PendingCallPtr> Channel::tokensOf(const QList<Call>& calls) {
    QList<PendingCallPtr> tokens;
    for (const Call& call : calls) tokens.append(call.token);
    return tokens;
}

void Channel::handlePacket(const QByteArray& bytes) {
    detail::IncomingPacket packet;
    if (!readPacket(bytes, packet)) return;
    const InFlight done = std::exchange(inFlight_, {});
    if (done.isPing)
        handlePingAnswer(packet, done);
    else
        handleCallAnswers(packet, done);
}

bool Channel::readPacket(const QByteArray& bytes, detail::IncomingPacket& packet) {
    try {
        packet = detail::decodePacket(bytes, HttpTransport::instance().codecOptions());
        applyHeaders(packet.headers);
    } catch (const std::exception& e) {
        qCWarning(lcRemoting).noquote() << "channel" << id_ << "bad packet:" << e.what();
        failInFlight(inFlight_.isPing ? Phase::Connect : Phase::Call, detail::NET_BAD_VERSION, {});
        return false;
    }
    return true;
}

void Channel::applyHeaders(const QList<detail::IncomingHeader>& headers) {
    HttpTransport& transport = HttpTransport::instance();
    for (const detail::IncomingHeader& header : headers) {
        if (header.name == APPEND_TO_GATEWAY_URL) {
            transport.appendToGatewayUrl(uri_, header.value.toString());
        } else if (header.name == REPLACE_GATEWAY_URL) {
            transport.replaceGatewayUrl(uri_, header.value.toString());
        } else if (header.name == REQUEST_PERSISTENT_HEADER) {
            setPersistentHeader(detail::readPersistentHeader(header.value));
        } else if (header.mustUnderstand) {
            throw detail::BadPacket("must-understand header not understood");
        }
    }
}

void Channel::handlePingAnswer(const detail::IncomingPacket& packet, const InFlight& done) {
    detail::Answer answer;
    bool found = false;
    try {
        found = findAnswer(packet, done.pingUri, answer);
        if (found && !answer.isError && answer.isMessage && answer.correlationId != done.pingId)
            throw detail::BadPacket("correlation id mismatch");
    } catch (const std::exception& e) {
        qCWarning(lcRemoting).noquote() << "channel" << id_ << "bad ping answer:" << e.what();
        found = false;
    }
    if (!found) {
        failQueued(detail::transportFault(Phase::Connect, detail::NET_BAD_VERSION, {}, done.url));
        return;
    }
    if (answer.isError) {
        // The gateway refused the connection: every waiting call fails with its fault.
        faultEach(std::exchange(queue_, {}), faultOf(answer), answer.message);
        return;
    }
    if (!answer.dsId.isEmpty()) HttpTransport::instance().setClientId(answer.dsId);
    setConnected(true);
    qCDebug(lcRemoting).noquote() << "channel" << id_ << "connected";
}

void Channel::handleCallAnswers(const detail::IncomingPacket& packet, const InFlight& done) {
    const QPointer<Channel> self(this);
    for (qsizetype i = 0; i < done.calls.size(); ++i) {
        if (!self) {
            // A responder deleted this channel: the calls left fail later.
            faultLater(tokensOf(done.calls.mid(i)),
                       detail::transportFault(Phase::Call, detail::NET_CALL_FAILED,
                                              QStringLiteral("HTTP: Failed"), done.url));
            return;
        }
        answerCall(packet, done.calls[i], done.url);
    }
}

void Channel::answerCall(const detail::IncomingPacket& packet, const Call& call,
                         const QString& url) {
    detail::Answer answer;
    bool found = false;
    try {
        found = findAnswer(packet, call.responseUri, answer);
        if (found && answer.isMessage && answer.correlationId != call.token->message().messageId)
            throw detail::BadPacket("correlation id mismatch");
    } catch (const std::exception& e) {
        qCWarning(lcRemoting).noquote() << "channel" << id_ << "bad answer to"
                                        << call.token->message().operation << ":" << e.what();
        found = false;
    }
    if (!found) {
        // One bad answer makes the channel reconnect before its next packet.
        setConnected(false);
        call.token->applyFault(
            detail::transportFault(Phase::Call, detail::NET_BAD_VERSION, {}, url));
        return;
    }
    HttpTransport& transport = HttpTransport::instance();
    if (!answer.dsId.isEmpty() && transport.clientId().isEmpty())
        transport.setClientId(answer.dsId);
    if (answer.isError) {
        qCDebug(lcRemoting).noquote()
            << call.token->message().destination << call.token->message().operation << "fault";
        call.token->applyFault(faultOf(answer), answer.message);
        return;
    }
    if (call.remoteObject && call.remoteObject->clientId().isEmpty() && !answer.clientId.isEmpty())
        call.remoteObject->setClientId(answer.clientId);
    qCDebug(lcRemoting).noquote() << call.token->message().destination
                                  << call.token->message().operation << "result";
    call.token->applyResult(answer.body, answer.message);
}

}  // namespace nimbi::remoting
