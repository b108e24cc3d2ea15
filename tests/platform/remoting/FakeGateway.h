/*
 * Runs a loopback HTTP server inside the test process and builds the AMF answers it sends. An
 * incoming request becomes a Request with its decoded packet, is appended to a public list and
 * goes to the current handler, whose Reply is written at once or after a delay. A handler can
 * build that Reply from ack or errorMessage objects, which answerPacket encodes and addresses to
 * the request's response URIs; ackAll does so for a whole packet. The server lives on the test's
 * thread, so nothing is answered until the test runs its event loop.
 */
#pragma once

// A scripted HTTP endpoint on 127.0.0.1 for the remoting client's tests: it
// records every request and answers through a handler the test sets.

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/amf/Value.h"
#include "platform/remoting/MessageCodec.h"

namespace testing {

namespace rd = nimbi::remoting::detail;

struct Request {
    QString path;
    QByteArray cookie;
    QByteArray body;
    rd::IncomingPacket packet;  // the decoded body

    // The AMF3 message object of message `i`.
    nimbi::amf::ObjectPtr message(int i) const {
        // The object sits inside a list of arguments, of which it is the first. `i` must be a
        // valid message index, since at() does not check it in release builds.
        const QVariantList wrapped = packet.messages.at(i).value.toList();
        return nimbi::amf::toObject(wrapped.value(0));
    }
    // A missing field and an empty one both come back as an empty string.
    QString field(int i, const char* name) const {
        const QVariant v = message(i)->value(QLatin1String(name));
        return nimbi::amf::isMissing(v) ? QString() : v.toString();
    }
    QVariantMap headers(int i) const {
        return message(i)->value(QStringLiteral("headers")).toMap();
    }
    // Decided by the class alias alone, whatever operation the command carries.
    bool isPing(int i) const {
        return message(i)->alias() == QLatin1String("flex.messaging.messages.CommandMessage");
    }
};

struct Reply {
    // The defaults make Reply{200, bytes} a complete AMF answer without delay.
    Reply(int status = 200, QByteArray body = {}, QByteArray contentType = "application/x-amf",
          QList<QPair<QByteArray, QByteArray>> headers = {}, int delayMs = 0)
        : status(status),
          body(std::move(body)),
          contentType(std::move(contentType)),
          headers(std::move(headers)),
          delayMs(delayMs) {}
    int status;
    QByteArray body;
    QByteArray contentType;
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs;
};

// An acknowledgement of message `i` of `request`, with `body`.
inline nimbi::amf::ObjectPtr ack(const Request& request, int i, const QVariant& body,
                                 const QString& dsId = {}) {
    auto a =
        nimbi::amf::ObjectPtr::create(QStringLiteral("flex.messaging.messages.AcknowledgeMessage"));
    a->insert(QStringLiteral("body"), body);
    a->insert(QStringLiteral("clientId"), QStringLiteral("CLIENT-1"));
    // Ties the answer to its call: the client reports an answer with another id as a bad packet.
    a->insert(QStringLiteral("correlationId"), request.field(i, "messageId"));
    QVariantMap headers;
    if (!dsId.isEmpty()) headers.insert(QStringLiteral("DSId"), dsId);
    a->insert(QStringLiteral("headers"), headers);
    a->insert(QStringLiteral("messageId"), rd::newMessageId());
    return a;
}

inline nimbi::amf::ObjectPtr errorMessage(const Request& request, int i, const QString& code,
                                          const QVariant& rootCause) {
    // Starting from an acknowledgement keeps the correlation id; the new alias is what makes it an
    // error.
    auto e = ack(request, i, nimbi::amf::null());
    e->setAlias(QStringLiteral("flex.messaging.messages.ErrorMessage"));
    e->insert(QStringLiteral("faultCode"), code);
    e->insert(QStringLiteral("faultString"), QStringLiteral("failed"));
    e->insert(QStringLiteral("faultDetail"), QStringLiteral("detail"));
    e->insert(QStringLiteral("rootCause"), rootCause);
    // Comes out on the client's side as the fault's content.
    e->insert(QStringLiteral("extendedData"), 7);
    return e;
}

// An answer packet: (suffix "onResult"/"onStatus", message) for each message of
// the request, in order.
inline QByteArray answerPacket(const Request& request,
                               const QList<QPair<QString, nimbi::amf::ObjectPtr>>& answers,
                               const QList<rd::PersistentHeader>& headers = {}) {
    QList<rd::OutgoingMessage> out;
    // Answer i goes to message i: response URI "/2" with "onResult" becomes "/2/onResult". A
    // shorter list leaves the later messages unanswered; a longer one would index past the
    // request.
    for (int i = 0; i < answers.size(); ++i)
        out.append({request.packet.messages.at(i).responseUri + QLatin1Char('/') + answers[i].first,
                    rd::encodeAmf3Value(QVariant::fromValue(answers[i].second))});
    return rd::encodeAnswerPacket(headers, out);
}

// Acknowledges every message of the request (pings and calls alike); calls
// get `body` as their result.
inline QByteArray ackAll(const Request& request, const QVariant& body = QStringLiteral("OK"),
                         const QList<rd::PersistentHeader>& headers = {}) {
    QList<QPair<QString, nimbi::amf::ObjectPtr>> answers;
    // A ping gets a null body and the DSId "DS-1"; a call gets no DSId.
    for (int i = 0; i < request.packet.messages.size(); ++i)
        answers.append({QStringLiteral("onResult"),
                        ack(request, i, request.isPing(i) ? nimbi::amf::null() : body,
                            request.isPing(i) ? QStringLiteral("DS-1") : QString())});
    return answerPacket(request, answers, headers);
}

class FakeGateway final : public QAbstractHttpServer {
public:
    using Handler = std::function<Reply(const Request&)>;

    FakeGateway() {
        // Port 0 lets the system pick a free port, so several gateways can run side by side.
        port_ = listen(QHostAddress::LocalHost, 0);
        handler_ = [](const Request& r) { return Reply{200, ackAll(r)}; };
    }

    QString url(const QString& path = QStringLiteral("/velmar/messagebroker/amf")) const {
        // The path is filled in last, so a percent sign in it is not taken for a placeholder.
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path);
    }
    quint16 port() const { return port_; }
    // Applies from the next request on; an answer waiting for its delay keeps the Reply already
    // made.
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    QList<Request> requests;

protected:
    bool handleRequest(const QHttpServerRequest& http, QTcpSocket* socket) override {
        Request request;
        request.path = http.url().path();
        request.cookie = http.value("Cookie");
        request.body = http.body();
        // A body that does not decode is still recorded and handed to the handler, with a default
        // packet.
        try {
            request.packet = rd::decodePacket(request.body);
        } catch (const std::exception&) {
        }
        // Recorded before the handler runs, so a handler sees requests.size() == 1 while it
        // answers the first request.
        requests.append(request);
        const Reply reply = handler_(request);
        // The responder can only be moved, while the lambda below must be copyable for the timer;
        // the shared pointer bridges the two.
        auto responder = std::make_shared<QHttpServerResponder>(makeResponder(http, socket));
        auto send = [responder, reply] {
            QHttpServerResponse response(
                reply.contentType, reply.body,
                static_cast<QHttpServerResponder::StatusCode>(reply.status));
            for (const auto& h : reply.headers) response.addHeader(h.first, h.second);
            response.write(std::move(*responder));
        };
        // With `this` as the timer's context, a delayed answer is dropped if the gateway is
        // destroyed first.
        if (reply.delayMs > 0)
            QTimer::singleShot(reply.delayMs, this, send);
        else
            send();
        return true;
    }
    void missingHandler(const QHttpServerRequest& http, QTcpSocket* socket) override {
        makeResponder(http, socket).write(QHttpServerResponder::StatusCode::NotFound);
    }

private:
    quint16 port_ = 0;
    Handler handler_;
};

}  // namespace testing
