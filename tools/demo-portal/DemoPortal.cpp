/*
 * Answers AMF remoting calls over loopback HTTP from the loaded demo data. handle routes each
 * request by path to handleAmf or handleAdmin. handleAmf decodes the packet, finds or creates the
 * session, runs invoke for each message that is not a ping, and passes the encoded answers to
 * respond, which sends and logs them. invoke selects the operation, and the match and find methods
 * filter, sort and page the records. A ServiceError thrown on the way becomes the error answer of
 * that one message. handleAdmin changes faults_, which handleAmf and respond consult on later
 * requests.
 */
#include "DemoPortal.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkCookie>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>
#include <algorithm>
#include <cmath>

#include <QHttpServerResponse>

#include "PortalHttpServer.h"
#include "platform/remoting/MessageCodec.h"

namespace nimbi::demoportal {

namespace rd = nimbi::remoting::detail;
using Status = QHttpServerResponder::StatusCode;

namespace {

const QString ACK_ALIAS = QStringLiteral("flex.messaging.messages.AcknowledgeMessage");
const QString ERROR_ALIAS = QStringLiteral("flex.messaging.messages.ErrorMessage");
// A message with this alias is handled as a ping, whatever operation it carries.
const QString COMMAND_ALIAS = QStringLiteral("flex.messaging.messages.CommandMessage");

// A fault the service reports to the caller as an error message.
struct ServiceError {
    // Sent unchanged as the answer's faultCode.
    QString faultCode;
    // Sent three times: as faultString and as message and localizedMessage of the rootCause.
    QString message;
    // The service's own error list (each with a description), as the portal's
    // validation sends it in the exception.
    QVariantList errors = {};
};

// A text of the request as one field of a log line ("-" when empty): control
// and format characters, blanks and the backslash are written as escapes, so
// that a request can neither end a line nor add a field of its own.
QString logWord(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("-");
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            // Doubling the backslash keeps the log unambiguous: a request that spells out a
            // backslash and an n is logged differently from one with a real line feed.
            case '\\':
                out += QLatin1String("\\\\");
                continue;
            case '\n':
                out += QLatin1String("\\n");
                continue;
            case '\r':
                out += QLatin1String("\\r");
                continue;
            case '\t':
                out += QLatin1String("\\t");
                continue;
            default:
                break;
        }
        const QChar::Category category = c.category();
        if (c.isSpace() || category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph) {
            out += c.unicode() < 0x100
                       ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                       : QStringLiteral("\\u{%1}").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

// Serves as message id, and as client id or DSId when the caller brings none.
QString newUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString newSessionId() {
    // 128 random bits, as hex: a session id nobody can guess.
    quint32 words[4];
    // system() draws from the operating system's generator rather than from a seeded sequence.
    QRandomGenerator::system()->fillRange(words);
    // The 16 bytes give 32 hex digits, which need no escaping in a path or a cookie.
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex().toUpper();
}

// Compares secrets without returning early on the first difference.
bool sameSecret(const QString& a, const QString& b) {
    const QByteArray x = a.toUtf8(), y = b.toUtf8();
    // Starting from the lengths makes a mere prefix fail: for "abc" and "abcd" the loop finds no
    // difference, but 3 ^ 4 has already set diff to 7.
    unsigned diff = static_cast<unsigned>(x.size() ^ y.size());
    // Stops at the shorter text so that neither index runs past its end.
    for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i)
        diff |= static_cast<unsigned>(x[i] ^ y[i]);
    return diff == 0;
}

// Callers may use the result without a null check, as a missing argument or one that is not an
// object throws.
amf::ObjectPtr objectArg(const QVariantList& args, int index) {
    if (index >= args.size())
        throw ServiceError{QStringLiteral("Server.Processing"), QStringLiteral("Missing argument")};
    amf::ObjectPtr object = amf::toObject(args.at(index));
    if (!object)
        throw ServiceError{QStringLiteral("Server.Processing"),
                           QStringLiteral("The argument is not a filter")};
    return object;
}

// Wraps the shared pointers without copying the records, so the answer refers to the data set's
// own objects.
QVariant collection(const QList<amf::ObjectPtr>& records) {
    QVariantList items;
    items.reserve(records.size());
    for (const amf::ObjectPtr& r : records) items.append(QVariant::fromValue(r));
    return QVariant::fromValue(amf::ArrayCollection{items});
}

// An empty `wanted` would match every text, so callers test for an empty criterion first.
bool containsText(const QVariant& field, const QString& wanted) {
    return textOf(field).contains(wanted, Qt::CaseInsensitive);
}

// One field as text for a comparison: dates by their instant, numbers by value.
QString fieldText(const QVariant& v) {
    const QDateTime date = dateOf(v);
    // Two values for the same instant compare equal even when their time zones differ.
    if (date.isValid()) return QString::number(date.toMSecsSinceEpoch());
    const QString text = textOf(v);
    if (!text.isEmpty()) return text;
    // An empty text ends up here and becomes "-1", so a signature has a visible part for each
    // field.
    return QString::number(numberOf(v, -1), 'g', 17);
}

// A record's identity and state: its key fields and the fields whose change
// makes it worth sending again.
QString signatureOf(const amf::Object& record, const QStringList& fields) {
    // The order of `fields` is part of the signature, so both sides of a comparison must use the
    // same list. A shipment with the values 7, 42, "LIV", an empty codjus and a date gives
    // "7|42|LIV|-1|" followed by the date's milliseconds; when codsit changes, the signature no
    // longer matches and the record is sent again.
    QStringList parts;
    for (const QString& f : fields) parts << fieldText(record.value(f));
    return parts.join(QLatin1Char('|'));
}

// What a refresh request says the list already holds: the records of `held`,
// by signature. The portal sends none of them again while they are unchanged.
QSet<QString> heldSignatures(const QVariant& held, const QStringList& fields) {
    QSet<QString> signatures;
    // A request without a held list gives an empty set, and entries that are not objects are
    // skipped.
    for (const QVariant& v : listOf(held))
        if (const amf::ObjectPtr record = amf::toObject(v))
            signatures.insert(signatureOf(*record, fields));
    return signatures;
}

// Key and state of a shipment, and of a consignee notice.
const QStringList SHIPMENT_FIELDS{QStringLiteral("refunienl"), QStringLiteral("refuniexp"),
                                  QStringLiteral("codsit"), QStringLiteral("codjus"),
                                  QStringLiteral("clDateSit")};
const QStringList NOTICE_FIELDS{QStringLiteral("envId"), QStringLiteral("emailStatut"),
                                QStringLiteral("smsStatut")};

// The whole part of a count or an index from a request, 0 for anything below
// or not a number, at most a billion: a cast out of range would be undefined.
int wholeNumber(double value) {
    // Written as a negated comparison because comparisons with NaN are false: NaN then gives 0
    // too, where `value < 0` would let it reach the cast.
    if (!(value >= 0)) return 0;
    // The fraction is dropped, so 2.9 gives 2, and 5e9 is cut to 1000000000.
    return value >= 1e9 ? 1000000000 : static_cast<int>(value);
}

// How many items a page holds when the request asks for no count of its own
// (`nb` 0): as many as the user's list shows, the web parameter `key` of their
// session, read as the app reads it: 20 when the parameter is missing or not a
// number, no cut (0) when it is below 1.
int pageSize(const QVariant& nb, const DemoData::User& user, const QString& key) {
    const double asked = numberOf(nb);
    // A count the request asks for wins over the user's own setting. Anything below 1, 0.5
    // included, falls through to the setting.
    if (asked >= 1) return wholeNumber(asked);
    // Stays in force when no parameter of the session has the wanted key.
    double size = 20;
    for (const QVariant& p : listOf(user.session->value(QStringLiteral("webParametersDTO")))) {
        const amf::ObjectPtr parameter = amf::toObject(p);
        const amf::ObjectPtr id =
            parameter ? amf::toObject(parameter->value(QStringLiteral("paramid"))) : nullptr;
        // Parameters without an id object are passed over; the first one with the key ends the
        // search.
        if (!id || textOf(id->value(QStringLiteral("identifiant"))) != key) continue;
        // NaN marks a parameter that is present but not numeric, which 0 could not do, as 0 is a
        // valid setting meaning no cut.
        size = numberOf(parameter->value(QStringLiteral("valeurNum")), std::nan(""));
        break;
    }
    // Must come before the conversion: wholeNumber turns NaN into 0, and a value that is not
    // numeric would then mean no cut instead of 20.
    if (std::isnan(size)) return 20;
    if (size < 1) return 0;
    return wholeNumber(size);
}

// The first `size` records, or all of them for a size of 0.
QList<amf::ObjectPtr> firstOf(const QList<amf::ObjectPtr>& records, int size) {
    // mid stops at the end of the list, so a size above the record count gives them all.
    return size > 0 ? records.mid(0, size) : records;
}

}  // namespace

// Hands the request's session to invoke. The pointer is set by handleAmf before the first call,
// and login and logoff write through it.
struct DemoPortal::CallContext {
    Session* session = nullptr;
};

// `log` may be null, which turns logging off. The portal does not delete it, so it has to stay
// valid as long as calls are logged.
DemoPortal::DemoPortal(Config config, DemoData data, QTextStream* log, QObject* parent)
    : QObject(parent), config_(std::move(config)), data_(std::move(data)), log_(log) {
    server_ = std::make_unique<PortalHttpServer>(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            handle(request, std::move(responder));
        });
}

// Defined here because deleting the server needs the complete PortalHttpServer type, which this
// file includes.
DemoPortal::~DemoPortal() = default;

// Returns the port in use, or 0 on failure. Passing 0 lets the system choose a free port, which is
// why the result is read back from the socket. endpointUrl builds on port_, so it is meaningful
// after a successful listen.
quint16 DemoPortal::listen(quint16 port) {
    // A deep accept queue: a burst of clients connecting at once would
    // otherwise wait for the SYN to be sent again, a second later.
    auto* tcp = new QTcpServer(server_.get());
    // The backlog is handed to the system by listen, so it has to be set before.
    tcp->setListenBacklogSize(1024);
    if (!tcp->listen(QHostAddress::LocalHost, port)) {
        // Without this the failed socket would stay behind as a child of the server, one more for
        // each attempt.
        delete tcp;
        return 0;
    }
    server_->bind(tcp);
    port_ = tcp->serverPort();
    return port_;
}

// Context and endpoint go into one arg call, which replaces both in a single pass: a "%3" inside
// the context is not taken for a place marker.
QString DemoPortal::endpointUrl() const {
    return QStringLiteral("http://127.0.0.1:%1/%2/%3")
        .arg(port_)
        .arg(config_.context, config_.endpoint);
}

// Writes one line for each call, all with the same duration, since `ms` covers the whole request.
// The outcome goes out unescaped because it is one of this file's own constants, while the other
// two texts come from the request.
void DemoPortal::logCalls(const QList<LoggedCall>& calls, qint64 ms) {
    if (!log_) return;
    for (const LoggedCall& c : calls)
        *log_ << logWord(c.operation) << ' ' << logWord(c.destination) << ' ' << c.outcome << ' '
              << ms << '\n';
    // Makes the lines visible at once to someone following the log.
    log_->flush();
}

void DemoPortal::handle(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    // Loopback only, whatever address the server was bound to.
    if (!request.remoteAddress().isLoopback()) {
        responder.write(Status::Forbidden);
        return;
    }
    const QString path = request.url().path();
    const QString endpointPath =
        QLatin1Char('/') + config_.context + QLatin1Char('/') + config_.endpoint;
    // The path may carry the session as ";jsessionid=...".
    const QString bare = path.section(QLatin1Char(';'), 0, 0);
    // For "/demo/amf;jsessionid=AB" the comparison sees "/demo/amf", so a call with and without
    // the session in its path reaches the same endpoint.
    if (bare == endpointPath) {
        handleAmf(request, std::move(responder));
    } else if (bare == QLatin1String("/admin/faults")) {
        handleAdmin(request, std::move(responder));
    } else {
        responder.write(Status::NotFound);
    }
}

// Takes its arguments by value because a delayed answer outlives the caller's stack frame: they
// are moved into the timer's lambda.
void DemoPortal::respond(QHttpServerResponder&& responder, QByteArray body, QByteArray mime,
                         Status status, QList<QPair<QByteArray, QByteArray>> headers,
                         QList<LoggedCall> calls, QElapsedTimer clock) {
    // Gets everything as parameters and captures nothing, so the timer's lambda can hold a copy of
    // it.
    const auto send = [](QHttpServerResponder&& to, const QByteArray& body, const QByteArray& mime,
                         Status status, const QList<QPair<QByteArray, QByteArray>>& headers) {
        // Always with its MIME type: otherwise the server guesses one from the bytes.
        QHttpServerResponse response(mime, body, status);
        for (const auto& header : headers) response.addHeader(header.first, header.second);
        response.write(std::move(to));
    };
    // The delay covers whatever passes through respond, the 502 and 503 pages included.
    // handleAdmin writes its answer directly, so the delay can be lifted without waiting for it.
    if (faults_.slowMs <= 0) {
        send(std::move(responder), body, mime, status, headers);
        logCalls(calls, clock.elapsed());
        return;
    }
    // Answers late: the responder is kept until the timer fires, unless the
    // client has given up and its connection is gone by then. The calls are
    // logged then, with the time the caller waited, or as gone.
    auto kept = std::make_shared<QHttpServerResponder>(std::move(responder));
    // A QPointer turns null when the socket is deleted, so the timer can tell that the client has
    // gone.
    QPointer<QTcpSocket> socket = kept->socket();
    // With `this` as context object the timer does not fire once the portal is destroyed, so the
    // lambda cannot touch a dead one.
    QTimer::singleShot(faults_.slowMs, this,
                       [this, kept, socket, send, body = std::move(body), mime = std::move(mime),
                        status, headers, calls = std::move(calls), clock]() mutable {
                           if (socket && socket->state() == QAbstractSocket::ConnectedState) {
                               send(std::move(*kept), body, mime, status, headers);
                           } else {
                               // Replaces the outcome noted earlier: a call that ran "ok" is
                               // logged as "gone" when its answer had nobody left to receive it.
                               for (LoggedCall& c : calls) c.outcome = QStringLiteral("gone");
                           }
                           logCalls(calls, clock.elapsed());
                       });
}

// Gives null for an empty, unknown or expired id and otherwise renews the session's idle time. The
// pointer leads into sessions_, so code that holds it must not add or remove sessions.
DemoPortal::Session* DemoPortal::sessionFor(const QString& id) {
    // Runs before the lookup, because erasing entries afterwards could invalidate the iterator.
    expireSessions();
    auto it = sessions_.find(id);
    if (id.isEmpty() || it == sessions_.end()) return nullptr;
    it->lastUse = QDateTime::currentDateTimeUtc();
    return &*it;
}

void DemoPortal::expireSessions() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Sweeps are at least 60 seconds apart, so a session can stay usable somewhat beyond its idle
    // limit: one that reaches the limit 10 seconds after a sweep is still found, and renewed, by a
    // request 20 seconds later.
    if (lastExpiry_.isValid() && lastExpiry_.secsTo(now) < 60) return;
    lastExpiry_ = now;
    // With 30 idle minutes the limit lies 1800 seconds back. The LL suffix makes the
    // multiplication 64 bits wide.
    const QDateTime limit = now.addSecs(-60LL * config_.sessionIdleMinutes);
    for (auto it = sessions_.begin(); it != sessions_.end();) {
        if (it->lastUse < limit)
            it = sessions_.erase(it);
        else
            ++it;
    }
}

// Searches the destinations backwards, from the id in a message to the service name that invoke
// compares with. An unknown id gives an empty string.
QString DemoPortal::serviceKey(const QString& destination) const {
    for (auto it = config_.destinations.begin(); it != config_.destinations.end(); ++it)
        if (it.value() == destination) return it.key();
    return {};
}

// Checks in a fixed order: method, simulated faults, packet, session, and then the calls. Each
// stage that fails answers the whole request and returns; from the calls on, a ServiceError
// affects its own message alone.
void DemoPortal::handleAmf(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    QElapsedTimer clock;
    // Started before any work, so the logged time includes decoding and, for a slow answer, the
    // wait.
    clock.start();
    // A wrong method is answered without a log line and without using up a simulated malformed
    // answer.
    if (request.method() != QHttpServerRequest::Method::Post) {
        responder.write(Status::MethodNotAllowed);
        return;
    }
    // Tested before the malformed count, so requests refused in this period leave that count
    // untouched. The log line has no operation or destination and reads "- - unavailable" and the
    // time.
    if (faults_.unavailableUntil.isValid() &&
        QDateTime::currentDateTimeUtc() < faults_.unavailableUntil) {
        respond(std::move(responder), "<html><body><h1>503 Service Unavailable</h1></body></html>",
                "text/html", Status::ServiceUnavailable, {},
                {{{}, {}, QStringLiteral("unavailable")}}, clock);
        return;
    }
    if (faults_.malformedCount > 0) {
        // Each bad answer uses up one, so a count of 2 spoils two requests and the third is
        // handled normally.
        --faults_.malformedCount;
        // A packet cut short in the middle of its first message.
        respond(std::move(responder), QByteArray::fromHex("000300000001000b2f312f6f6e526573"),
                "application/x-amf", Status::Ok, {}, {{{}, {}, QStringLiteral("malformed")}},
                clock);
        return;
    }

    rd::IncomingPacket packet;
    try {
        packet = rd::decodePacket(request.body());
    } catch (const std::exception&) {
        respond(std::move(responder), "Bad AMF request\n", "text/plain", Status::BadRequest, {},
                {{{}, {}, QStringLiteral("bad-request")}}, clock);
        return;
    }

    // The session: by the path parameter, else by the cookie.
    QString sessionId;
    const QString path = request.url().path();
    const int marker = path.indexOf(QLatin1String(";jsessionid="), 0, Qt::CaseInsensitive);
    // 12 is the length of ";jsessionid="; the rest of the path is taken as the id.
    if (marker >= 0) sessionId = path.mid(marker + 12);
    if (sessionId.isEmpty()) {
        // parseCookies reads Set-Cookie lines, one cookie per line. A Cookie header puts its pairs
        // on one line, separated by semicolons, and without the replacement those after the first
        // would be read as attributes of the first.
        for (const QNetworkCookie& cookie :
             QNetworkCookie::parseCookies(request.value("Cookie").replace(';', '\n')))
            if (cookie.name() == "JSESSIONID") sessionId = QString::fromLatin1(cookie.value());
    }
    Session* session = sessionFor(sessionId);

    // What the later loop needs of a message. `message` is null when the value is not an object;
    // the other fields then keep their defaults, apart from responseUri.
    struct Item {
        QString responseUri;
        amf::ObjectPtr message;
        bool isPing = false;
        QString destination;
        QString operation;
    };
    QList<Item> items;
    // The whole packet is examined before a call runs, so a single message that needs a sign-in
    // refuses all of them and none has an effect. A login and a search in one packet from a new
    // client are therefore both refused.
    bool needsSession = false;
    for (const rd::IncomingMessage& m : std::as_const(packet.messages)) {
        Item item;
        item.responseUri = m.responseUri;
        QVariant value = m.value;
        // The message can arrive inside an argument list, of which the first element is used.
        const QVariantList wrapped = listOf(value);
        if (!wrapped.isEmpty()) value = wrapped.first();
        item.message = amf::toObject(value);
        if (item.message) {
            item.isPing = item.message->alias() == COMMAND_ALIAS;
            item.destination = textOf(item.message->value(QStringLiteral("destination")));
            item.operation = textOf(item.message->value(QStringLiteral("operation")));
            const bool isLogin = serviceKey(item.destination) == QLatin1String("userService") &&
                                 item.operation == QLatin1String("login");
            // A ping and a login pass without a signed-in user. A session whose login was cleared
            // by logoff counts as not signed in, just like a missing one.
            if (!item.isPing && !isLogin && !(session && !session->login.isEmpty()))
                needsSession = true;
        }
        items.append(item);
    }
    if (needsSession) {
        // What the proxy in front of the portal answers once the session is gone.
        QList<LoggedCall> refused;
        for (const Item& item : std::as_const(items))
            refused.append({item.operation, item.destination, QStringLiteral("no-session")});
        respond(std::move(responder), "<html><body><h1>502 Bad Gateway</h1></body></html>",
                "text/html", Status::BadGateway, {}, refused, clock);
        return;
    }

    QList<rd::PersistentHeader> headers;
    QList<QPair<QByteArray, QByteArray>> httpHeaders;
    // Reached without a session by packets that need none, such as a ping or a login. An unknown
    // id from the client is not taken over: a new one is generated.
    if (!session) {
        Session fresh{newSessionId(), {}, QDateTime::currentDateTimeUtc()};
        sessions_.insert(fresh.id, fresh);
        // Taken after the insertion, as the pointer must lead to the stored entry and not to the
        // local `fresh`, which ends with this block.
        session = &sessions_[fresh.id];
        // The client learns the id in two ways, through this header as a suffix for its endpoint
        // URL and through the cookie. The path is looked at first on the next request.
        headers.append({QStringLiteral("AppendToGatewayUrl"), false,
                        QStringLiteral(";jsessionid=") + session->id});
        httpHeaders.append(
            {QByteArrayLiteral("Set-Cookie"), "JSESSIONID=" + session->id.toLatin1() + "; Path=/" +
                                                  config_.context.toUtf8() + "; HttpOnly"});
    }

    // Shared by the messages of the packet, so a login or logoff is seen by the calls that follow
    // it.
    CallContext call{session};
    QList<rd::OutgoingMessage> answers;
    QList<LoggedCall> logged;
    for (const Item& item : std::as_const(items)) {
        const QString messageId =
            item.message ? textOf(item.message->value(QStringLiteral("messageId"))) : QString();
        amf::Object dsHeaders;
        QString clientId =
            item.message ? textOf(item.message->value(QStringLiteral("clientId"))) : QString();
        QVariant body;
        bool failed = false;
        ServiceError error;
        if (!item.message) {
            failed = true;
            error = {QStringLiteral("Server.Processing"), QStringLiteral("Not a remoting message")};
        } else if (item.isPing) {
            QString dsId;
            if (const amf::ObjectPtr h =
                    amf::toObject(item.message->value(QStringLiteral("headers"))))
                dsId = textOf(h->value(QStringLiteral("DSId")));
            // The headers can be decoded as an object or as a plain map, so the id is looked for
            // in both forms.
            const QVariantMap hm = item.message->value(QStringLiteral("headers")).toMap();
            if (dsId.isEmpty()) dsId = textOf(hm.value(QStringLiteral("DSId")));
            // A client that already has an id gets the same one back; a missing one or "nil" is
            // replaced by a new one.
            if (dsId.isEmpty() || dsId == QLatin1String("nil")) dsId = newUuid();
            clientId = dsId;
        } else {
            // A fault stays with its message: the error is kept for the answer below, and the loop
            // goes on with the next message.
            try {
                body = invoke(call, item.destination, item.operation,
                              listOf(item.message->value(QStringLiteral("body"))));
            } catch (const ServiceError& e) {
                failed = true;
                error = e;
            }
            if (clientId.isEmpty()) clientId = newUuid();
        }

        auto answer = amf::ObjectPtr::create(failed ? ERROR_ALIAS : ACK_ALIAS);
        answer->insert(QStringLiteral("body"), failed ? amf::null() : body);
        answer->insert(QStringLiteral("clientId"), clientId);
        // Repeats the request's own message id, by which the client matches the answer to its
        // call.
        answer->insert(QStringLiteral("correlationId"), messageId);
        answer->insert(QStringLiteral("destination"), item.destination);
        QVariantMap ackHeaders;
        if (item.isPing) ackHeaders.insert(QStringLiteral("DSId"), clientId);
        answer->insert(QStringLiteral("headers"), ackHeaders);
        answer->insert(QStringLiteral("messageId"), newUuid());
        // Sent as a double because the milliseconds since 1970 do not fit a 32-bit integer.
        answer->insert(QStringLiteral("timestamp"),
                       static_cast<double>(QDateTime::currentMSecsSinceEpoch()));
        answer->insert(QStringLiteral("timeToLive"), 0);
        if (failed) {
            // Stands for the exception on the service's side. Its error list is left out when
            // empty, so the key is present just for faults that carry details.
            QVariantMap cause;
            cause.insert(QStringLiteral("message"), error.message);
            cause.insert(QStringLiteral("localizedMessage"), error.message);
            if (!error.errors.isEmpty())
                cause.insert(QStringLiteral("listErrorMessage"), error.errors);
            answer->insert(QStringLiteral("faultCode"), error.faultCode);
            answer->insert(QStringLiteral("faultString"), error.message);
            answer->insert(QStringLiteral("faultDetail"), amf::null());
            answer->insert(QStringLiteral("rootCause"), cause);
            answer->insert(QStringLiteral("extendedData"), amf::null());
        }
        try {
            // The suffix tells the client which of its handlers to run: a request with response
            // URI "/1" is answered at "/1/onResult" or "/1/onStatus".
            answers.append({item.responseUri + (failed ? QStringLiteral("/onStatus")
                                                       : QStringLiteral("/onResult")),
                            rd::encodeAmf3Value(QVariant::fromValue(answer))});
        } catch (const std::exception&) {
            // One answer that cannot be encoded fails the whole request. Calls finished before it
            // keep their own outcome in the log, and those after it are neither run nor logged.
            logged.append({item.operation, item.destination, QStringLiteral("encode-error")});
            respond(std::move(responder), "Internal error\n", "text/plain",
                    Status::InternalServerError, {}, logged, clock);
            return;
        }
        logged.append({item.isPing ? QStringLiteral("ping") : item.operation, item.destination,
                       failed ? QStringLiteral("fault") : QStringLiteral("ok")});
    }
    respond(std::move(responder), rd::encodeAnswerPacket(headers, answers), "application/x-amf",
            Status::Ok, httpHeaders, logged, clock);
}

// The session alone is not enough: the filter has to repeat the login and password of the
// signed-in user. The returned reference leads into data_.
const DemoData::User& DemoPortal::checkCredentials(const CallContext& call,
                                                   const QVariant& filterValue) const {
    const DemoData::User* user = data_.findUser(call.session->login);
    // Happens when a logoff earlier in the same packet cleared the login. The lookup then finds
    // nobody, as load refuses users with an empty login.
    if (!user)
        throw ServiceError{QStringLiteral("Server.Processing"), QStringLiteral("Access denied")};
    const amf::ObjectPtr filter = amf::toObject(filterValue);
    if (!filter || textOf(filter->value(QStringLiteral("login"))) != user->login ||
        !sameSecret(textOf(filter->value(QStringLiteral("password"))), user->password))
        throw ServiceError{QStringLiteral("Server.Security"), QStringLiteral("Access denied")};
    return *user;
}

// Throws for an unknown destination in the last else branch, and at the end for a known service
// whose branch did not return.
QVariant DemoPortal::invoke(CallContext& call, const QString& destination, const QString& operation,
                            const QVariantList& args) {
    const QString service = serviceKey(destination);
    if (service == QLatin1String("userService")) {
        if (operation == QLatin1String("login")) {
            // value gives an invalid QVariant for a missing argument, hence an empty login that
            // matches no user and is refused like a wrong one.
            const QString login = args.value(0).toString();
            const QString password = args.value(1).toString();
            const DemoData::User* user = data_.findUser(login);
            // An unknown login and a wrong password get the same message.
            if (!user || !sameSecret(password, user->password))
                throw ServiceError{QStringLiteral("Server.Processing"), data_.loginRefused};
            // From here on the session passes the sign-in test in handleAmf.
            call.session->login = user->login;
            // A copy, so that adding the password leaves the data set's session record as it was
            // loaded.
            auto session = amf::ObjectPtr::create(*user->session);
            session->insert(QStringLiteral("motDePasse"), user->password);
            return QVariant::fromValue(session);
        }
        if (operation == QLatin1String("logoff")) {
            // The session itself stays, with its id, and can be used for a new login.
            call.session->login.clear();
            return QStringLiteral("OK");
        }
    } else if (service == QLatin1String("expeditionService")) {
        if (operation == QLatin1String("findAllByFilterDTO") ||
            operation == QLatin1String("findMesExpeditionsByFilterDTO") ||
            operation == QLatin1String("findMesEnlevementsHorsSiteByFilterDTO")) {
            // Runs before objectArg, so a missing filter is reported as "Access denied" rather
            // than as a missing argument.
            const DemoData::User& user = checkCredentials(call, args.value(0));
            return findShipments(user, operation, objectArg(args, 0));
        }
        if (operation == QLatin1String("countInfoPro")) {
            const DemoData::User& user = checkCredentials(call, args.value(0));
            // Uses the operation that sets no kind and keeps shipments with an anomaly. It counts
            // all matches, whatever the page size.
            return static_cast<int>(
                matchShipments(user, QStringLiteral("findAllByFilterDTO"), objectArg(args, 0), true)
                    .size());
        }
    } else if (service == QLatin1String("suiviExpeditionService")) {
        if (operation == QLatin1String("findListInformationDestinataire")) {
            const DemoData::User& user = checkCredentials(call, args.value(0));
            return collection(findNotices(user, objectArg(args, 0)));
        }
        if (operation == QLatin1String("countInfoDesti")) {
            const DemoData::User& user = checkCredentials(call, args.value(0));
            // Counted before the cut to a page, so the number can be higher than the length of the
            // list findNotices returns.
            return static_cast<int>(matchNotices(user, objectArg(args, 0)).size());
        }
        if (operation == QLatin1String("findListInformationPro")) {
            const DemoData::User& user = checkCredentials(call, args.value(0));
            QList<amf::ObjectPtr> items;
            for (const DemoData::Owned& p : data_.infoPro)
                if (user.accounts.contains(p.account)) items.append(p.record);
            return collection(items);
        }
    } else if (service == QLatin1String("informationService")) {
        if (operation == QLatin1String("findListInformationTransport"))
            return findNews(data_.findUser(call.session->login), objectArg(args, 0));
    } else if (service == QLatin1String("emailService")) {
        if (operation == QLatin1String("findByIdEnvoiAlerte")) {
            const DemoData::User* user = data_.findUser(call.session->login);
            // The two fallbacks differ on purpose: with -1 here and -2 below, a request without an
            // id does not match an e-mail without one.
            const double id = numberOf(args.value(0), -1);
            for (const DemoData::Notice& n : data_.notices) {
                // An e-mail of somebody else's account is skipped and ends in the same "not found"
                // error as an unknown id.
                if (!user || !user->accounts.contains(n.account)) continue;
                const amf::ObjectPtr email =
                    amf::toObject(n.record->value(QStringLiteral("email")));
                if (email && numberOf(email->value(QStringLiteral("idEnvoiAlerte")), -2) == id)
                    return QVariant::fromValue(email);
            }
            throw ServiceError{QStringLiteral("Server.Processing"),
                               QStringLiteral("Email not found")};
        }
    } else {
        throw ServiceError{QStringLiteral("Server.ResourceUnavailable"),
                           QStringLiteral("No destination with that id")};
    }
    throw ServiceError{QStringLiteral("Server.ResourceUnavailable"),
                       QStringLiteral("No such operation")};
}

// Returns all matches, newest first and without paging, for findShipments and for the count. A
// criterion that is empty or lacks a valid date is not applied.
QList<amf::ObjectPtr> DemoPortal::matchShipments(const DemoData::User& user,
                                                 const QString& operation,
                                                 const amf::ObjectPtr& filter,
                                                 bool anomaliesOnly) const {
    const auto field = [&filter](const char* name) { return filter->value(QLatin1String(name)); };
    QStringList accounts;
    for (const QVariant& c : listOf(field("comptes"))) {
        if (const amf::ObjectPtr account = amf::toObject(c))
            if (const amf::ObjectPtr key = amf::toObject(account->value(QStringLiteral("idField"))))
                accounts.append(textOf(key->value(QStringLiteral("compte"))));
    }
    // A filter that names no account means all of the user's accounts.
    if (accounts.isEmpty()) accounts = user.accounts;

    QString kind;
    if (operation == QLatin1String("findMesExpeditionsByFilterDTO")) kind = QStringLiteral("EXP");
    if (operation == QLatin1String("findMesEnlevementsHorsSiteByFilterDTO"))
        kind = QStringLiteral("ENL");
    // Comes last, so a request for returns overrides the kind set by the operation. An empty kind
    // lets all of them through.
    if (boolOf(field("isRetours"))) kind = QStringLiteral("RET");

    const QDateTime start = dateOf(field("startDate"));
    const QDateTime end = dateOf(field("endDate"));
    const QString consultation = textOf(field("typeConsultation"));
    const QString recepisse = textOf(field("recepisse")).trimmed();
    const QString reference = textOf(field("reference")).trimmed();
    const QString consignee = textOf(field("destinataire")).trimmed();
    const QString town = textOf(field("ville")).trimmed();
    const QString postcode = textOf(field("codePostal")).trimmed();

    QList<amf::ObjectPtr> found;
    for (const DemoData::Shipment& s : data_.shipments) {
        // The filter can narrow the user's accounts but not widen them: for a user with accounts 1
        // and 2, a filter naming 2 and 3 finds shipments of 2.
        if (!user.accounts.contains(s.account) || !accounts.contains(s.account)) continue;
        if (!kind.isEmpty() && s.kind != kind) continue;
        const amf::Object& r = *s.record;
        const QDateTime date = dateOf(r.value(QStringLiteral("datrcp")));
        // Both bounds are inclusive: a shipment dated exactly at the start or the end is kept.
        if (start.isValid() && date < start) continue;
        if (end.isValid() && date > end) continue;
        const bool anomaly = boolOf(r.value(QStringLiteral("instructionADonner")));
        const QString situation = textOf(r.value(QStringLiteral("codsit")));
        if ((anomaliesOnly || consultation == QLatin1String("DA")) && !anomaly) continue;
        if (consultation == QLatin1String("EC") &&
            (situation == QLatin1String("LIV") || situation == QLatin1String("RET")))
            continue;
        // Keeps shipments that wait for an instruction and those in situation "REN".
        if (consultation == QLatin1String("ALAN") && !anomaly && situation != QLatin1String("REN"))
            continue;
        // Has to match in full, whereas the references, consignee and town below match on a part
        // of the text in either case.
        if (!recepisse.isEmpty() && textOf(r.value(QStringLiteral("recepisse"))) != recepisse)
            continue;
        if (!reference.isEmpty() &&
            !containsText(r.value(QStringLiteral("reference1")), reference) &&
            !containsText(r.value(QStringLiteral("reference2")), reference))
            continue;
        if (!consignee.isEmpty() && !containsText(r.value(QStringLiteral("nomdes")), consignee))
            continue;
        if (!town.isEmpty() && !containsText(r.value(QStringLiteral("egedes")), town)) continue;
        // A prefix is enough: "69" finds "69003".
        if (!postcode.isEmpty() && !textOf(r.value(QStringLiteral("cpsdes"))).startsWith(postcode))
            continue;
        found.append(s.record);
    }
    // Stable, so shipments of the same date keep their order from the data file and a record does
    // not move between pages from one request to the next.
    std::stable_sort(found.begin(), found.end(),
                     [](const amf::ObjectPtr& a, const amf::ObjectPtr& b) {
                         return dateOf(a->value(QStringLiteral("datrcp"))) >
                                dateOf(b->value(QStringLiteral("datrcp")));
                     });
    return found;
}

QVariant DemoPortal::findShipments(const DemoData::User& user, const QString& operation,
                                   const amf::ObjectPtr& filter) const {
    // The portal refuses markup in the text criteria, and says so in its own words.
    for (const char* name : {"recepisse", "reference", "destinataire", "ville", "codePostal"}) {
        const QString text = textOf(filter->value(QLatin1String(name)));
        if (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('>'))) {
            // Travels in ServiceError::errors and reaches the client as listErrorMessage of the
            // rootCause.
            QVariantMap error;
            error.insert(QStringLiteral("description"),
                         QStringLiteral("The criterion <%1> holds forbidden characters: %2")
                             .arg(QLatin1String(name), text));
            throw ServiceError{QStringLiteral("Server.Processing"),
                               QStringLiteral("Invalid search criteria"),
                               {error}};
        }
    }
    const QList<amf::ObjectPtr> found = matchShipments(user, operation, filter, false);
    // The page that the asking list shows: the info pro list has a size of
    // its own, every other shipment list that of the shipment lists.
    const bool infoPro =
        textOf(filter->value(QStringLiteral("typeConsultation"))) == QLatin1String("DA");
    // Pages count from 0; a missing or negative page gives the first one.
    const int page = wholeNumber(numberOf(filter->value(QStringLiteral("page"))));
    const int total = static_cast<int>(found.size());
    int size = pageSize(filter->value(QStringLiteral("nb")), user,
                        infoPro ? QStringLiteral("EXTRACT_INFOP") : QStringLiteral("EXTRACT_EXPE"));
    // Size 0 means no cut, so the page takes in all matches. The minimum of 1 keeps the division
    // below from dividing by zero when nothing was found.
    if (size <= 0) size = std::max(total, 1);
    // Rounds up: 45 matches in pages of 20 give (45 + 19) / 20 = 3 pages. An empty search still
    // reports one page.
    const int pages = std::max(1, (total + size - 1) / size);
    // Widened before the multiplication, as page and size can each be a billion. Page 2 of 45
    // matches by 20 holds records 40 to 44, and a page beyond the end is empty.
    QList<amf::ObjectPtr> slice = found.mid(static_cast<qsizetype>(page) * size, size);
    // A refresh: the page's shipments that the list holds come back only when
    // they changed; the page and the counts stay those of the whole search.
    // Leaving out the held ones before taking the page would send, at every
    // refresh, the shipments that the list's own cut let go, and they would
    // push as many others off its end.
    const QSet<QString> held =
        heldSignatures(filter->value(QStringLiteral("expeditions")), SHIPMENT_FIELDS);
    if (!held.isEmpty())
        slice.removeIf([&held](const amf::ObjectPtr& r) {
            return held.contains(signatureOf(*r, SHIPMENT_FIELDS));
        });

    auto result = amf::ObjectPtr::create(
        config_.aliases.value(QStringLiteral("PagedResultDTO"), QStringLiteral("PagedResultDTO")));
    result->insert(QStringLiteral("page"), page);
    result->insert(QStringLiteral("results"), collection(slice));
    // The number of matches before paging and before the held records are left out.
    result->insert(QStringLiteral("resultCount"), total);
    result->insert(QStringLiteral("nbPageTotal"), pages);
    return QVariant::fromValue(result);
}

// Follows the account, date and sorting rules of matchShipments, applied to notices.
QList<amf::ObjectPtr> DemoPortal::matchNotices(const DemoData::User& user,
                                               const amf::ObjectPtr& filter) const {
    const auto field = [&filter](const char* name) { return filter->value(QLatin1String(name)); };
    QStringList accounts;
    for (const QVariant& c : listOf(field("comptes"))) {
        if (const amf::ObjectPtr account = amf::toObject(c))
            if (const amf::ObjectPtr key = amf::toObject(account->value(QStringLiteral("idField"))))
                accounts.append(textOf(key->value(QStringLiteral("compte"))));
    }
    if (accounts.isEmpty()) accounts = user.accounts;
    const QDateTime start = dateOf(field("startDate"));
    const QDateTime end = dateOf(field("endDate"));
    const QString type = textOf(field("typeInfoDesti"));
    const QString shipment = textOf(field("refuniexp")).trimmed();

    QList<amf::ObjectPtr> found;
    for (const DemoData::Notice& n : data_.notices) {
        if (!user.accounts.contains(n.account) || !accounts.contains(n.account)) continue;
        // Another type, an empty one included, sets no restriction and lets both targets through.
        if ((type == QLatin1String("DEST") || type == QLatin1String("EXPE")) && n.target != type)
            continue;
        // Compared as text, so the filter may carry the reference as a number or as a string.
        if (!shipment.isEmpty() && QString::number(n.refuniexp) != shipment) continue;
        const QDateTime date = dateOf(n.record->value(QStringLiteral("date")));
        if (start.isValid() && date < start) continue;
        if (end.isValid() && date > end) continue;
        found.append(n.record);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const amf::ObjectPtr& a, const amf::ObjectPtr& b) {
                         return dateOf(a->value(QStringLiteral("date"))) >
                                dateOf(b->value(QStringLiteral("date")));
                     });
    return found;
}

QList<amf::ObjectPtr> DemoPortal::findNotices(const DemoData::User& user,
                                              const amf::ObjectPtr& filter) const {
    // The page that the asking list shows, then, for a refresh, without the
    // notices that the list holds unless they changed.
    QList<amf::ObjectPtr> page = firstOf(
        matchNotices(user, filter),
        pageSize(filter->value(QStringLiteral("nb")), user, QStringLiteral("EXTRACT_INFOD")));
    const QSet<QString> held =
        heldSignatures(filter->value(QStringLiteral("infosDesti")), NOTICE_FIELDS);
    if (!held.isEmpty())
        page.removeIf([&held](const amf::ObjectPtr& r) {
            return held.contains(signatureOf(*r, NOTICE_FIELDS));
        });
    return page;
}

QVariant DemoPortal::findNews(const DemoData::User* user, const amf::ObjectPtr& filter) const {
    // Reduces a locale to its language, "fr_FR" to "fr". The items are compared as they stand, so
    // their langue must be two lower-case letters in the data file.
    const QString language = textOf(filter->value(QStringLiteral("langue"))).left(2).toLower();
    QDateTime at = dateOf(filter->value(QStringLiteral("date")));
    // Without a date in the filter, the items valid at this moment are shown.
    if (!at.isValid()) at = QDateTime::currentDateTimeUtc();
    QList<amf::ObjectPtr> found;
    for (const amf::ObjectPtr& item : data_.news) {
        if (!language.isEmpty() && textOf(item->value(QStringLiteral("langue"))) != language)
            continue;
        const QDateTime from = dateOf(item->value(QStringLiteral("dateDebut")));
        const QDateTime to = dateOf(item->value(QStringLiteral("dateFin")));
        // A missing start or end leaves that side of the period open.
        if (from.isValid() && from > at) continue;
        if (to.isValid() && to < at) continue;
        found.append(item);
    }
    // The page that the signed-in user's list shows; a refresh carries the
    // codes of the items held, and the data set's items never change, so a
    // held one is not sent again.
    if (user)
        found = firstOf(found, pageSize(filter->value(QStringLiteral("nb")), *user,
                                        QStringLiteral("EXTRACT_INFOR")));
    QSet<QString> held;
    for (const QVariant& code : listOf(filter->value(QStringLiteral("infosTpsIds"))))
        held.insert(fieldText(code));
    found.removeIf([&held](const amf::ObjectPtr& item) {
        return held.contains(fieldText(item->value(QStringLiteral("codeInformation"))));
    });
    return collection(found);
}

// Applies the changes named in the query and answers with the resulting state as JSON. Without
// parameters it just reports, and the HTTP method is not looked at.
void DemoPortal::handleAdmin(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    const QUrlQuery query(request.url());
    // Handled first, so "clear" combined with other parameters starts from the defaults and then
    // sets the new faults.
    if (query.hasQueryItem(QStringLiteral("clear"))) faults_ = Faults{};
    if (query.hasQueryItem(QStringLiteral("unavailable"))) {
        // toInt gives 0 for text that is not a number, and 0 or less ends the unavailable period.
        const int seconds = query.queryItemValue(QStringLiteral("unavailable")).toInt();
        faults_.unavailableUntil =
            seconds > 0 ? QDateTime::currentDateTimeUtc().addSecs(seconds) : QDateTime();
    }
    if (query.hasQueryItem(QStringLiteral("slow")))
        faults_.slowMs = std::max(0, query.queryItemValue(QStringLiteral("slow")).toInt());
    if (query.hasQueryItem(QStringLiteral("malformed")))
        faults_.malformedCount =
            std::max(0, query.queryItemValue(QStringLiteral("malformed")).toInt());
    if (query.hasQueryItem(QStringLiteral("dropSessions"))) dropSessions();

    QJsonObject state;
    const qint64 left =
        faults_.unavailableUntil.isValid()
            ? std::max<qint64>(0, QDateTime::currentDateTimeUtc().secsTo(faults_.unavailableUntil))
            : 0;
    state.insert(QStringLiteral("unavailableSeconds"), static_cast<double>(left));
    state.insert(QStringLiteral("slowMs"), faults_.slowMs);
    state.insert(QStringLiteral("malformed"), faults_.malformedCount);
    state.insert(QStringLiteral("sessions"), static_cast<double>(sessions_.size()));
    responder.write(QJsonDocument(state), Status::Ok);
}

}  // namespace nimbi::demoportal
