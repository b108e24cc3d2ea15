// The remoting client against a scripted gateway on loopback: call flow,
// batching, session handling, completion rules and the fault shapes.

#include <QFile>
#include <QLoggingCategory>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QProcess>
#include <QSettings>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include "FakeGateway.h"
#include "StreamingGateway.h"
#include "platform/remoting/AMFChannel.h"
#include "platform/remoting/ChannelGroup.h"
#include "platform/remoting/HttpTransport.h"
#include "platform/remoting/Operation.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/remoting/StreamingAMFChannel.h"

using namespace nimbi::remoting;
using testing::FakeGateway;
using testing::Reply;
using testing::Request;

namespace {

// Collects completions, in the order they arrive.
struct Completions {
    // Holds ResultEvent and FaultEvent values in one list, so an index here matches the same index
    // in `log`.
    QList<QVariant> events;
    QStringList log;

    // The lambdas keep a pointer to this object, so it must outlive the calls it watches. Each
    // completion adds one event and one entry such as "a:result" or "a:fault".
    void watch(const PendingCallPtr& token, const QString& name) {
        token->addResponder(
            [this, name](const ResultEvent& e) {
                events.append(QVariant::fromValue(e));
                log.append(name + QStringLiteral(":result"));
            },
            [this, name](const FaultEvent& e) {
                events.append(QVariant::fromValue(e));
                log.append(name + QStringLiteral(":fault"));
            });
    }
    // Runs the event loop until `n` events have arrived since construction, not since the last
    // wait. False means the time ran out; more than `n` events also count as success.
    bool waitFor(int n, int ms = 10000) {
        return QTest::qWaitFor([&] { return events.size() >= n; }, ms);
    }
    // An event of the other kind converts to a default-constructed value instead of failing, so
    // tests compare `log` before they read the fields.
    Fault fault(int i) const { return events.at(i).value<FaultEvent>().fault; }
    ResultEvent result(int i) const { return events.at(i).value<ResultEvent>(); }
};

// Gives the remote object a channel of its own, so two objects made for the same URL each connect
// with their own ping. The channel id "my-amf" is what requests carry as DSEndpoint.
RemoteObject* remoteObject(const QString& url, QObject* parent,
                           const QString& destination = QStringLiteral("userService")) {
    auto* object = new RemoteObject(destination, parent);
    auto* set = new ChannelGroup;
    set->addChannel(new AMFChannel(QStringLiteral("my-amf"), url));
    object->setChannelGroup(set);
    return object;
}

}  // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows for the slot of the
// same name. The tests share the one HttpTransport instance, so whatever a test changes on it
// reaches the next unless it is put back.
class RemotingClientTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row. It clears the session and
    // the deadline but not the answer size bound or the protocol aliases; tests that change those
    // restore them on their own.
    void init() {
        HttpTransport::instance().resetSession();
        HttpTransport::instance().setCallDeadline(std::chrono::seconds(60));
    }

    void requestMatchesHandMadeBytes() {
        // The login request of the wire notes, byte for byte (252 bytes).
        RemotingMessage m;
        // A fixed id in place of a generated one keeps the encoded bytes the same on every run.
        m.messageId = QStringLiteral("00000000-0000-0000-0000-000000000001");
        m.destination = QStringLiteral("userService");
        m.operation = QStringLiteral("login");
        m.body = {QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("fr"), true};
        // The two empty arguments at the end leave out what a fresh session does not have yet, so
        // this is the form of a first call.
        const QByteArray value =
            detail::encodeRemotingCall(ProtocolAliases{}, m, QStringLiteral("my-amf"), {}, {});
        const QByteArray packet = detail::encodePacket({}, {{QStringLiteral("/1"), value}});
        // The literals are joined before decoding, so the places where the lines break mean
        // nothing.
        const QByteArray expected = QByteArray::fromHex(
            "00030000000100046e756c6c00022f31000000e80a00000001110a81134f666c65782e6d6573736167696e"
            "672e6d6573"
            "73616765732e52656d6f74696e674d65737361676509626f647911636c69656e7449641764657374696e61"
            "74696f6e0f"
            "68656164657273136d6573736167654964136f7065726174696f6e0d736f757263651374696d657374616d"
            "701574696d"
            "65546f4c697665090901060375060370060566720301061775736572536572766963650a0b01154453456e"
            "64706f696e"
            "74060d6d792d616d6601064930303030303030302d303030302d303030302d303030302d30303030303030"
            "3030303031"
            "060b6c6f67696e0104000400");
        // Checked before the content, since a wrong length is the quicker hint. The contents are
        // compared as hex so that a mismatch prints readably.
        QCOMPARE(packet.size(), 252);
        QCOMPARE(packet.toHex(), expected.toHex());
    }

    void answerFromHandMadeBytesSetsSessionAndClientId() {
        // The 202-byte answer of the wire notes: its suffix and DSId must reach
        // the next request.
        const QByteArray answer = QByteArray::fromHex(
            "000300010012417070656e64546f4761746577617955726c00000000130200103b6a73657373696f6e6964"
            "3d41424344"
            "0001000b2f312f6f6e526573756c7400046e756c6c00000081110a3355666c65782e6d6573736167696e67"
            "2e6d657373"
            "616765732e41636b6e6f776c656467654d65737361676509626f64791b636f7272656c6174696f6e49640f"
            "6865616465"
            "727306054f4b064930303030303030302d303030302d303030302d303030302d3030303030303030303030"
            "310a0b0109"
            "44534964060741424301");
        // fromHex skips characters that are not hex digits without complaint, so the length check
        // catches a damaged fixture before it is blamed on the client.
        QCOMPARE(answer.size(), 202);

        FakeGateway gateway;
        gateway.setHandler([&](const Request& r) {
            if (gateway.requests.size() == 1) {
                // Answer the ping with the fixture, its correlation id made to match.
                QByteArray bytes = answer;
                // The replacement must be exactly as long as the 36-character placeholder, because
                // the string's length is stored in the bytes before it.
                bytes.replace("00000000-0000-0000-0000-000000000001",
                              r.field(0, "messageId").toLatin1());
                return Reply{200, bytes};
            }
            return Reply{200, testing::ackAll(r)};
        });
        QObject owner;
        RemoteObject* service = remoteObject(gateway.url(), &owner);
        Completions done;
        done.watch(service->call(QStringLiteral("logoff"), {}), QStringLiteral("a"));
        QVERIFY(done.waitFor(1));
        QCOMPARE(done.log, QStringList{QStringLiteral("a:result")});
        // One ping and one call: the connection is made by the first call, not when the remote
        // object is created.
        QCOMPARE(gateway.requests.size(), 2);
        // The suffix from the ping's answer is already in use for the very next request, which had
        // been waiting for that answer.
        QCOMPARE(gateway.requests[1].path,
                 QStringLiteral("/velmar/messagebroker/amf;jsessionid=ABCD"));
        // The call was encoded before the ping's answer; the next one carries the id.
        done.watch(service->call(QStringLiteral("logoff"), {}), QStringLiteral("b"));
        QVERIFY(done.waitFor(2));
        // Request 0 was the ping and request 1 the first call, so index 2 is the second call, the
        // first one encoded after the DSId was known.
        QCOMPARE(gateway.requests[2].headers(0).value(QStringLiteral("DSId")).toString(),
                 QStringLiteral("ABC"));
        // The endpoint is the id of the channel, not its URL.
        QCOMPARE(gateway.requests[2].headers(0).value(QStringLiteral("DSEndpoint")).toString(),
                 QStringLiteral("my-amf"));
    }

    void firstPacketIsThePingThenCallsAreBatchedInOrder() {
        FakeGateway gateway;
        gateway.setHandler([](const Request& r) {
            // Every answer sets the cookie. Its path /velmar covers the gateway's
            // /velmar/messagebroker/amf, so the client should send it back from the second request
            // on.
            return Reply{200,
                         testing::ackAll(r),
                         "application/x-amf",
                         {{"Set-Cookie", "JSESSIONID=S1; Path=/velmar"}}};
        });
        QObject owner;
        RemoteObject* service = remoteObject(gateway.url(), &owner);
        Completions done;
        // The three calls are made without a turn of the event loop between them, and by both
        // routes, call() and Operation::send(), which must feed the same queue.
        done.watch(service->call(QStringLiteral("one"), {1}), QStringLiteral("1"));
        done.watch(service->operation(QStringLiteral("two"))->send({2}), QStringLiteral("2"));
        done.watch(service->call(QStringLiteral("three"), {3}), QStringLiteral("3"));
        // Nothing completes inside the call.
        QVERIFY(done.events.isEmpty());
        QVERIFY(done.waitFor(3));
        // Completion order follows call order, whichever route a call took.
        QCOMPARE(done.log, (QStringList{"1:result", "2:result", "3:result"}));

        // The ping travels alone and the three calls share the second request; sending them one by
        // one would make four requests.
        QCOMPARE(gateway.requests.size(), 2);
        const Request& ping = gateway.requests[0];
        QCOMPARE(ping.packet.messages.size(), 1);
        QVERIFY(ping.isPing(0));
        // "nil" is what the client sends as DSId while the server has not assigned one.
        QCOMPARE(ping.headers(0).value(QStringLiteral("DSId")).toString(), QStringLiteral("nil"));
        const Request& calls = gateway.requests[1];
        QCOMPARE(calls.packet.messages.size(), 3);
        QCOMPARE(calls.field(0, "operation"), QStringLiteral("one"));
        QCOMPARE(calls.field(1, "operation"), QStringLiteral("two"));
        QCOMPARE(calls.field(2, "operation"), QStringLiteral("three"));
        // Response numbers run on across packets: with the ping as /1, the three calls are /2, /3
        // and /4.
        QCOMPARE(calls.packet.messages[2].responseUri, QStringLiteral("/4"));
        QCOMPARE(calls.field(0, "destination"), QStringLiteral("userService"));
        QVERIFY(calls.cookie.contains("JSESSIONID=S1"));
        // The acknowledgement's client id now belongs to the remote object.
        QCOMPARE(service->clientId(), QStringLiteral("CLIENT-1"));
        // The transport's id comes from the DSId header of the ping's answer, and is separate from
        // the clientId field kept by the remote object.
        QCOMPARE(HttpTransport::instance().clientId(), QStringLiteral("DS-1"));

        // Calls made while a packet is in flight go together in the next one.
        gateway.setHandler([](const Request& r) {
            // The 200 ms delay keeps a request in flight long enough for more calls to pile up
            // behind it.
            return Reply{200, testing::ackAll(r), "application/x-amf", {}, 200};
        });
        done.watch(service->call(QStringLiteral("four"), {}), QStringLiteral("4"));
        // Long enough for "four" to leave, well short of its answer at 200 ms. Without this wait
        // all three calls could go in one packet.
        QTest::qWait(50);
        done.watch(service->call(QStringLiteral("five"), {}), QStringLiteral("5"));
        done.watch(service->call(QStringLiteral("six"), {}), QStringLiteral("6"));
        QVERIFY(done.waitFor(6));
        // Ping, first batch, "four" alone, then "five" and "six" together. No second ping is sent,
        // as the channel is still connected.
        QCOMPARE(gateway.requests.size(), 4);
        QCOMPARE(gateway.requests[3].packet.messages.size(), 2);
        // The first three entries belong to the earlier batch.
        QCOMPARE(done.log.mid(3), (QStringList{"4:result", "5:result", "6:result"}));
        // The id learned from an earlier acknowledgement is sent back in the client id field of
        // later calls.
        QCOMPARE(gateway.requests[3].field(0, "clientId"), QStringLiteral("CLIENT-1"));
    }

    void argumentsAreSnapshottedWhenTheCallIsMade() {
        FakeGateway gateway;
        QObject owner;
        RemoteObject* service = remoteObject(gateway.url(), &owner);
        // ObjectPtr is a shared pointer, so the argument list and the test refer to the same
        // object, and a later change would show in the request if the call were not encoded at
        // once.
        auto filter = nimbi::amf::ObjectPtr::create(QStringLiteral("ExpeditionFilter"));
        filter->insert(QStringLiteral("recepisse"), QStringLiteral("before"));
        Completions done;
        done.watch(service->call(QStringLiteral("find"), {QVariant::fromValue(filter)}),
                   QStringLiteral("x"));
        // No event loop has run yet, so the request cannot have left: what protects the old value
        // is the snapshot, not the speed of sending.
        filter->insert(QStringLiteral("recepisse"), QStringLiteral("after"));
        QVERIFY(done.waitFor(1));
        // Index 1, as request 0 is the ping. The call's body is the list of its arguments.
        const QVariantList body =
            gateway.requests[1].message(0)->value(QStringLiteral("body")).toList();
        const auto sent = nimbi::amf::toObject(body.value(0));
        QVERIFY(sent);
        QCOMPARE(sent->value(QStringLiteral("recepisse")).toString(), QStringLiteral("before"));
    }

    void respondersRunInOrderAndOneThrowingDoesNotStopTheOthers() {
        FakeGateway gateway;
        QObject owner;
        RemoteObject* service = remoteObject(gateway.url(), &owner);
        QStringList order;
        // Responders can still be added after the call is made, because a call does not complete
        // before control returns to the event loop.
        PendingCallPtr token = service->call(QStringLiteral("x"), {});
        token->addResponder([&](const ResultEvent&) { order << "first"; }, {});
        token->addResponder(
            [&](const ResultEvent&) {
                order << "second";
                // The exception must be caught around this one responder: the third still has to
                // run, and the event loop must not see it.
                throw std::runtime_error("boom");
            },
            {});
        token->addResponder(
            [&](const ResultEvent& e) {
                order << "third";
                // Inside a lambda a failed QCOMPARE marks the test as failed but returns from the
                // lambda alone.
                QCOMPARE(e.token, token);
                QCOMPARE(e.result.toString(), QStringLiteral("OK"));
            },
            {});
        // Swallows the expected warning and also requires it: the test fails if no message
        // matches.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("threw: boom"));
        QVERIFY(QTest::qWaitFor([&] { return order.size() == 3; }, 10000));
        QCOMPARE(order, (QStringList{"first", "second", "third"}));
        QVERIFY(token->isCompleted());
        // A completed call never completes again.
        token->applyFault(Fault{});
        // The late fault changed neither the stored completion nor the number of responder runs;
        // the first outcome stands.
        QVERIFY(token->completion().canConvert<ResultEvent>());
        QCOMPARE(order.size(), 3);
    }

    void serverErrorKeepsTheErrorMessageFields() {
        FakeGateway gateway;
        gateway.setHandler([&](const Request& r) {
            // The ping must succeed, or the call would fail as a connection fault and its own
            // error message would never be seen.
            if (r.isPing(0)) return Reply{200, testing::ackAll(r)};
            // A map with several entries shows that the root cause is passed through as structured
            // data, not flattened to text.
            QVariantMap cause{{QStringLiteral("localizedMessage"), QStringLiteral("bad password")},
                              {QStringLiteral("SQLException"), QStringLiteral("x")}};
            // The suffix "onStatus" marks the answer as an error at packet level, matching the
            // ErrorMessage object inside it.
            return Reply{200, testing::answerPacket(
                                  r, {{QStringLiteral("onStatus"),
                                       testing::errorMessage(
                                           r, 0, QStringLiteral("Server.Processing"), cause)}})};
        });
        QObject owner;
        RemoteObject* service = remoteObject(gateway.url(), &owner);
        Completions done;
        done.watch(service->call(QStringLiteral("login"), {}), QStringLiteral("l"));
        QVERIFY(done.waitFor(1));
        QCOMPARE(done.log, QStringList{QStringLiteral("l:fault")});
        const Fault f = done.fault(0);
        QCOMPARE(f.faultCode, QStringLiteral("Server.Processing"));
        QCOMPARE(f.faultString, QStringLiteral("failed"));
        QCOMPARE(f.faultDetail, QStringLiteral("detail"));
        // This is the extendedData value set by errorMessage().
        QCOMPARE(f.content.toInt(), 7);
        // The gateway answered properly, so this is the server's fault about one call and the
        // channel itself is not blamed.
        QVERIFY(!f.isChannelFault());
        QCOMPARE(f.rootCause.toMap().value(QStringLiteral("localizedMessage")).toString(),
                 QStringLiteral("bad password"));
    }

    void transportFailuresGiveTheChannelFaultShapes_data() {
        // Counts requests from 0. Since the calls wait for the ping, request 1 holds both calls of
        // the test.
        QTest::addColumn<int>("failOn");  // 0: the ping, 1: the call after it
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("description");
        // An HTTP error status is reported by its number, and the body is not looked at.
        QTest::newRow("503 on connect")
            << 0 << 503 << QByteArray("<html>busy</html>") << "NetConnection.Call.Failed"
            << "HTTP: Status 503";
        QTest::newRow("502 on a connected channel")
            << 1 << 502 << QByteArray("<html>gone</html>") << "NetConnection.Call.Failed"
            << "HTTP: Status 502";
        // The 302 ends the request and is reported like any other failure status.
        QTest::newRow("redirect is not followed")
            << 1 << 302 << QByteArray() << "NetConnection.Call.Failed"
            << "HTTP: Status 302";
        // From here on the status is 200 but the body cannot be used. The code is then BadVersion,
        // and the description stays empty as there is no HTTP failure to name.
        QTest::newRow("html body") << 1 << 200 << QByteArray("<html><body>Login</body></html>")
                                   << "NetConnection.Call.BadVersion"
                                   << "";
        QTest::newRow("truncated packet") << 1 << 200 << QByteArray::fromHex("0003000000010004")
                                          << "NetConnection.Call.BadVersion"
                                          << "";
        // The packet itself can be read, but leaves the waiting calls without an answer; that
        // counts as a bad packet too, so the calls do not hang.
        QTest::newRow("no answer for the call")
            << 1 << 200 << QByteArray::fromHex("000300000000") << "NetConnection.Call.BadVersion"
            << "";
        // The same kind of failure at connection time, which gets the connect-fault wrapping
        // checked in the test.
        QTest::newRow("bad ping answer")
            << 0 << 200 << QByteArray("garbage") << "NetConnection.Call.BadVersion"
            << "";
    }

    void transportFailuresGiveTheChannelFaultShapes() {
        QFETCH(int, failOn);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        QFETCH(QString, description);

        FakeGateway gateway;
        gateway.setHandler([&](const Request& r) {
            if (gateway.requests.size() - 1 == failOn)
                return Reply{
                    status, body, "text/html", {{"Location", "http://127.0.0.1:1/elsewhere"}}};
            return Reply{200, testing::ackAll(r), "application/x-amf", {}, 0};
        });
        // The server gave a session suffix on the ping: the URL the failure
        // names includes it.
        gateway.setHandler([&, prev = gateway.requests.size()](const Request& r) {
            Q_UNUSED(prev);
            // The current request is already recorded, so size() - 1 is its index: 0 for the ping,
            // 1 for the packet with both calls.
            if (gateway.requests.size() - 1 == failOn) return Reply{status, body, "text/html"};
            // Answers before the failing one carry the session suffix, so for failOn == 1 the
            // failing URL ends in ;jsessionid=XYZ.
            return Reply{200, testing::ackAll(r, QStringLiteral("OK"),
                                              {{QStringLiteral("AppendToGatewayUrl"), false,
                                                QStringLiteral(";jsessionid=XYZ")}})};
        });
        QObject owner;
        RemoteObject* service = remoteObject(gateway.url(), &owner);
        Completions done;
        done.watch(service->call(QStringLiteral("a"), {}), QStringLiteral("a"));
        done.watch(service->call(QStringLiteral("b"), {}), QStringLiteral("b"));
        QVERIFY(done.waitFor(2));
        // Gives a surplus completion time to arrive; the exact comparison of the log below would
        // then show it.
        QTest::qWait(20);
        // Both calls fail together. With failOn 0 they were queued behind the ping, with failOn 1
        // they shared the failed packet.
        QCOMPARE(done.log, (QStringList{"a:fault", "b:fault"}));

        const Fault f = done.fault(0);
        QVERIFY(f.isChannelFault());
        const ChannelFaultEvent channel = f.channelFault();
        const TransportStatus cause = channel.cause();
        QCOMPARE(cause.code, code);
        QCOMPARE(cause.description, description);
        QCOMPARE(cause.level, QStringLiteral("error"));
        // When the ping fails, no suffix has been received yet, and the bare address is reported.
        const QString url =
            failOn == 0 ? gateway.url() : gateway.url() + QStringLiteral(";jsessionid=XYZ");
        QCOMPARE(cause.details, url);
        // For the 503 row this gives "NetConnection.Call.Failed: HTTP: Status 503: url: '...'". An
        // empty description leaves its separators in place, as in "NetConnection.Call.BadVersion:
        // : url: '...'".
        const QString detail = code + QStringLiteral(": ") + description +
                               QStringLiteral(": url: '") + url + QLatin1Char('\'');
        QCOMPARE(channel.faultDetail, detail);
        QCOMPARE(channel.faultString, QStringLiteral("error"));
        // A failed connection is reported in two layers. The caller's fault says that the message
        // could not be sent, and its detail strings together the code, text and detail of the
        // channel fault inside it.
        if (failOn == 0) {
            QCOMPARE(channel.faultCode, QStringLiteral("Channel.Connect.Failed"));
            QCOMPARE(f.faultCode, QStringLiteral("Client.Error.MessageSend"));
            QCOMPARE(f.faultString, QStringLiteral("Send failed"));
            QCOMPARE(f.faultDetail, QStringLiteral("Channel.Connect.Failed error ") + detail);
        } else {
            // On a channel that had connected there is no outer layer: the fault repeats the
            // channel's code and detail.
            QCOMPARE(channel.faultCode, QStringLiteral("Channel.Call.Failed"));
            QCOMPARE(f.faultCode, QStringLiteral("Channel.Call.Failed"));
            QCOMPARE(f.faultDetail, detail);
        }

        // After a channel fault the next call connects again.
        const qsizetype before = gateway.requests.size();
        gateway.setHandler([](const Request& r) { return Reply{200, testing::ackAll(r)}; });
        done.watch(service->call(QStringLiteral("c"), {}), QStringLiteral("c"));
        QVERIFY(done.waitFor(3));
        QCOMPARE(done.log.last(), QStringLiteral("c:result"));
        // The failed channel dropped its connected state, so the new call is preceded by a ping
        // instead of going out directly.
        QVERIFY(gateway.requests[before].isPing(0));
    }

    void failuresWithoutHttpStatus_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("timeoutMs");
        // Relies on nothing listening on port 1 of the loopback address.
        QTest::newRow("refused") << QStringLiteral("http://127.0.0.1:1/velmar/messagebroker/amf")
                                 << 0;
        // An empty URL stands for the test's own gateway. Its answer takes 3000 ms, so the 300 ms
        // deadline passes first.
        QTest::newRow("timeout") << QString() << 300;
        // Not an address but a mark: the test replaces it with the gateway's URL under the https
        // scheme.
        QTest::newRow("tls handshake") << QStringLiteral("https") << 0;
    }

    void failuresWithoutHttpStatus() {
        QFETCH(QString, url);
        QFETCH(int, timeoutMs);
        FakeGateway gateway;
        gateway.setHandler([](const Request& r) {
            // The delay matters for the timeout row; in the other two rows no request gets as far
            // as the handler.
            return Reply{200, testing::ackAll(r), "application/x-amf", {}, 3000};
        });
        if (url.isEmpty()) url = gateway.url();
        // Plain HTTP on the TLS port: the handshake fails and is not ignored.
        if (url == QLatin1String("https"))
            url = gateway.url().replace(QStringLiteral("http:"), QStringLiteral("https:"));
        // Rows with 0 keep the 60 seconds set by init(), and init() also undoes a shorter deadline
        // before the next row.
        if (timeoutMs)
            HttpTransport::instance().setCallDeadline(std::chrono::milliseconds(timeoutMs));
        QObject owner;
        RemoteObject* service = remoteObject(url, &owner);
        Completions done;
        done.watch(service->call(QStringLiteral("a"), {}), QStringLiteral("a"));
        QVERIFY(done.waitFor(1));
        QCOMPARE(done.log, QStringList{QStringLiteral("a:fault")});
        const TransportStatus cause = done.fault(0).channelFault().cause();
        QCOMPARE(cause.code, QStringLiteral("NetConnection.Call.Failed"));
        // With no HTTP status to quote, refusal, timeout and failed handshake all read the same
        // here.
        QCOMPARE(cause.description, QStringLiteral("HTTP: Failed"));
        // No answer came, so no session suffix can have been added.
        QCOMPARE(cause.details, url);
    }

    void olderGatewayPlainValuesAreAccepted() {
        // AMF0 answers without message objects: the value itself, or a status
        // object with code, description and details.
        FakeGateway gateway;
        gateway.setHandler([&](const Request& r) {
            if (r.isPing(0)) return Reply{200, testing::ackAll(r)};
            // Both calls were queued behind the ping and arrive in one packet, as messages 0 and
            // 1. Their response URIs decide which call each answer goes to.
            const QString first = r.packet.messages[0].responseUri;
            const QString second = r.packet.messages[1].responseUri;
            // Raw values put straight into the packet, without the message object that ack() would
            // build around them.
            const QByteArray ok = QByteArray::fromHex("0200024f4b");  // "OK"
            const QByteArray status = QByteArray::fromHex(
                "030004636f64650200044e4f5045"  // code: "NOPE"
                "000b6465736372697074696f6e020001"
                "78"  // description: "x"
                "000764657461696c73020001"
                "79"  // details: "y"
                "000009");
            // Here the suffix alone tells success from failure, as a plain value has no message
            // class to go by.
            return Reply{200, testing::rd::encodeAnswerPacket(
                                  {}, {{first + QStringLiteral("/onResult"), ok},
                                       {second + QStringLiteral("/onStatus"), status}})};
        });
        QObject owner;
        RemoteObject* service = remoteObject(gateway.url(), &owner);
        Completions done;
        done.watch(service->call(QStringLiteral("a"), {}), QStringLiteral("a"));
        done.watch(service->call(QStringLiteral("b"), {}), QStringLiteral("b"));
        QVERIFY(done.waitFor(2));
        QCOMPARE(done.log, (QStringList{"a:result", "b:fault"}));
        QCOMPARE(done.result(0).result.toString(), QStringLiteral("OK"));
        const Fault f = done.fault(1);
        // The status object's code, description and details become faultCode, faultString and
        // faultDetail, in that order.
        QCOMPARE(f.faultCode, QStringLiteral("NOPE"));
        QCOMPARE(f.faultString, QStringLiteral("x"));
        QCOMPARE(f.faultDetail, QStringLiteral("y"));
    }

    void compactAcknowledgementIsRead() {
        // "DSK": flags body|headers, then the correlation id, then an empty
        // flag sequence of its own.
        FakeGateway gateway;
        gateway.setHandler([&](const Request& r) {
            if (r.isPing(0)) return Reply{200, testing::ackAll(r)};
            // Needed in the answer because the compact form is held to the same correlation check
            // as the full one.
            const QByteArray id = r.field(0, "messageId").toLatin1();
            // The value is put together from fixed bytes around the id, which is known only once
            // the request has arrived.
            QByteArray value = QByteArray::fromHex("110a0707") + "DSK" +
                               QByteArray::fromHex(
                                   "09"
                                   "06054f4b"
                                   "0a0b010944534964060741424301");
            // AMF3 writes a string's length shifted left by one with the low bit set: 36
            // characters give 73. This fits in one byte for up to 63 characters; a longer id would
            // need a longer length field.
            value += QByteArray::fromHex("0106") + char((id.size() << 1) | 1) + id;
            value += QByteArray::fromHex("00");
            return Reply{
                200,
                testing::rd::encodeAnswerPacket(
                    {}, {{r.packet.messages[0].responseUri + QStringLiteral("/onResult"), value}})};
        });
        QObject owner;
        RemoteObject* service = remoteObject(gateway.url(), &owner);
        Completions done;
        done.watch(service->call(QStringLiteral("a"), {}), QStringLiteral("a"));
        QVERIFY(done.waitFor(1));
        QCOMPARE(done.log, QStringList{QStringLiteral("a:result")});
        // The result is read exactly as from an ordinary acknowledgement; the caller cannot tell
        // the two forms apart.
        QCOMPARE(done.result(0).result.toString(), QStringLiteral("OK"));
    }

    void untrustedCertificateIsNeverAccepted() {
        // A TLS server with a self-signed certificate made for this run.
        QTemporaryDir dir;
        // The directory deletes itself and the key inside it when the test ends.
        QVERIFY(dir.isValid());
        const QString key = dir.filePath(QStringLiteral("key.pem"));
        const QString cert = dir.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        // The certificate names the very address the client connects to, so what is wrong with it
        // is its missing chain to a trusted root, not a wrong name.
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                       "/CN=127.0.0.1", "-keyout", key, "-out", cert});
        // If the tool is absent, waitForFinished() returns false as well, so the test is skipped,
        // not failed.
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            QSKIP("openssl cannot make a test certificate here");
        QFile keyFile(key), certFile(cert);
        QVERIFY(keyFile.open(QIODevice::ReadOnly) && certFile.open(QIODevice::ReadOnly));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
        tls.setLocalCertificate(QSslCertificate(certFile.readAll()));
        QSslServer server;
        server.setSslConfiguration(tls);
        // Counts arrivals of readable data on the server's sockets, that is, anything the client
        // sent after the handshake.
        int requestsSeen = 0;
        connect(&server, &QSslServer::pendingConnectionAvailable, &server, [&] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                connect(socket, &QIODevice::readyRead, socket, [&requestsSeen] { ++requestsSeen; });
        });
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));

        const QString url = QStringLiteral("https://127.0.0.1:%1/velmar/messagebroker/amf")
                                .arg(server.serverPort());
        QObject owner;
        RemoteObject* service = remoteObject(url, &owner);
        Completions done;
        // Both warnings are required: one names the certificate as the reason, the other reports
        // the request that ended without a status.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("TLS verification failed"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without HTTP status"));
        done.watch(service->call(QStringLiteral("login"), {}), QStringLiteral("a"));
        QVERIFY(done.waitFor(1));
        QCOMPARE(done.log, QStringList{QStringLiteral("a:fault")});
        QCOMPARE(done.fault(0).channelFault().cause().description, QStringLiteral("HTTP: Failed"));
        // The decisive check: the client gave up before sending anything, so not even the ping
        // reached a server it could not verify.
        QCOMPARE(requestsSeen, 0);
    }

    void mismatchedCorrelationIdIsABadPacket() {
        FakeGateway gateway;
        gateway.setHandler([&](const Request& r) {
            if (r.isPing(0)) return Reply{200, testing::ackAll(r)};
            // A valid acknowledgement except for the correlation id. The response URI still points
            // at the right call, so a client that went by the URI alone would accept it.
            auto a = testing::ack(r, 0, QStringLiteral("OK"));
            a->insert(QStringLiteral("correlationId"), QStringLiteral("SOMEONE-ELSE"));
            return Reply{200, testing::answerPacket(r, {{QStringLiteral("onResult"), a}})};
        });
        QObject owner;
        RemoteObject* service = remoteObject(gateway.url(), &owner);
        Completions done;
        done.watch(service->call(QStringLiteral("a"), {}), QStringLiteral("a"));
        QVERIFY(done.waitFor(1));
        // The mismatch is blamed on the packet, so the caller gets a channel fault and not a
        // result meant for another call.
        QCOMPARE(done.fault(0).channelFault().cause().code,
                 QStringLiteral("NetConnection.Call.BadVersion"));
    }

    void unknownMustUnderstandHeaderFailsThePacket() {
        FakeGateway gateway;
        gateway.setHandler([&](const Request& r) {
            if (r.isPing(0)) return Reply{200, testing::ackAll(r)};
            // The second member is the mustUnderstand flag. The messages in this answer are fine,
            // so the header alone makes the packet fail.
            return Reply{200, testing::ackAll(r, QStringLiteral("OK"),
                                              {{QStringLiteral("Mystery"), true, 1}})};
        });
        QObject owner;
        RemoteObject* service = remoteObject(gateway.url(), &owner);
        Completions done;
        done.watch(service->call(QStringLiteral("a"), {}), QStringLiteral("a"));
        QVERIFY(done.waitFor(1));
        QCOMPARE(done.fault(0).channelFault().cause().code,
                 QStringLiteral("NetConnection.Call.BadVersion"));
    }

    void persistentHeaderTravelsWithLaterPackets() {
        FakeGateway gateway;
        gateway.setHandler([&](const Request& r) {
            // Only the ping's answer asks for the header, so whatever the call carries was
            // remembered by the client.
            if (!r.isPing(0)) return Reply{200, testing::ackAll(r)};
            // The wanted header is described inside the value of the RequestPersistentHeader
            // header: its name, its flag and its data.
            const QVariantMap header{{QStringLiteral("name"), QStringLiteral("Credentials-Token")},
                                     {QStringLiteral("mustUnderstand"), false},
                                     {QStringLiteral("data"), QStringLiteral("T1")}};
            return Reply{
                200, testing::ackAll(r, QStringLiteral("OK"),
                                     {{QStringLiteral("RequestPersistentHeader"), false, header}})};
        });
        QObject owner;
        RemoteObject* service = remoteObject(gateway.url(), &owner);
        Completions done;
        done.watch(service->call(QStringLiteral("a"), {}), QStringLiteral("a"));
        QVERIFY(done.waitFor(1));
        const auto& headers = gateway.requests[1].packet.headers;
        // Just the requested header is sent, not the RequestPersistentHeader that asked for it.
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers[0].name, QStringLiteral("Credentials-Token"));
        QCOMPARE(headers[0].value.toString(), QStringLiteral("T1"));
    }

    void sessionSuffixIsSharedByChannelsOfOneGateway() {
        FakeGateway gateway;
        gateway.setHandler([&](const Request& r) {
            // The number is the count of requests so far, so every answer hands out a new suffix:
            // S1 for the first ping, S2 for the login, S3 for the second ping.
            return Reply{200,
                         testing::ackAll(
                             r, QStringLiteral("OK"),
                             {{QStringLiteral("AppendToGatewayUrl"), false,
                               QStringLiteral(";jsessionid=S%1").arg(gateway.requests.size())}})};
        });
        QObject owner;
        // Two remote objects with a channel each; what they share is the transport and the gateway
        // address.
        RemoteObject* user = remoteObject(gateway.url(), &owner);
        Completions done;
        done.watch(user->call(QStringLiteral("login"), {}), QStringLiteral("l"));
        QVERIFY(done.waitFor(1));
        // Another service's channel (its own ping) goes to the latest suffix,
        // which replaced the earlier one.
        RemoteObject* other =
            remoteObject(gateway.url(), &owner, QStringLiteral("expeditionService"));
        done.watch(other->call(QStringLiteral("find"), {}), QStringLiteral("f"));
        QVERIFY(done.waitFor(2));
        // The second object's ping already uses S2, handed out on the first object's channel. Its
        // call then uses S3 from the answer to that ping.
        QCOMPARE(gateway.requests[2].path,
                 QStringLiteral("/velmar/messagebroker/amf;jsessionid=S2"));
        QCOMPARE(gateway.requests[3].path,
                 QStringLiteral("/velmar/messagebroker/amf;jsessionid=S3"));
    }

    // A header that moves the gateway is taken for the configured scheme, host
    // and port only; whatever it moved is forgotten when the session ends.
    void gatewayHeadersKeepTheConfiguredOrigin_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("basePath");
        QTest::addColumn<QString>("value");       // {self} and {other}: the two gateways' ports
        QTest::addColumn<QString>("calledPath");  // on this gateway; empty: the base's
        // The one ReplaceGatewayUrl row that is accepted: scheme, host and port match the
        // configured ones and just the path differs.
        QTest::newRow("replace, same origin, new path")
            << "ReplaceGatewayUrl"
            << "/velmar/messagebroker/amf"
            << "http://127.0.0.1:{self}/other/amf;jsessionid=R1"
            << "/other/amf;jsessionid=R1";
        QTest::newRow("replace, another port")
            << "ReplaceGatewayUrl"
            << "/velmar/messagebroker/amf"
            << "http://127.0.0.1:{other}/velmar/messagebroker/amf"
            << "";
        // localhost may well be the same machine, but hosts are compared as written, so it counts
        // as another host.
        QTest::newRow("replace, another host") << "ReplaceGatewayUrl"
                                               << "/velmar/messagebroker/amf"
                                               << "http://localhost:{self}/moved/amf"
                                               << "";
        QTest::newRow("replace, another scheme")
            << "ReplaceGatewayUrl"
            << "/velmar/messagebroker/amf"
            << "https://127.0.0.1:{self}/velmar/messagebroker/amf"
            << "";
        // Scheme, host and port match here; the user name and password are what rule the address
        // out.
        QTest::newRow("replace, credentials in the address")
            << "ReplaceGatewayUrl"
            << "/velmar/messagebroker/amf"
            << "http://u:p@127.0.0.1:{self}/moved/amf"
            << "";
        // The ordinary use of the header: the suffix extends the path and leaves the origin as it
        // was.
        QTest::newRow("append, session parameter") << "AppendToGatewayUrl"
                                                   << "/velmar/messagebroker/amf"
                                                   << ";jsessionid=A1"
                                                   << "/velmar/messagebroker/amf;jsessionid=A1";
        // On a base without a path, a suffix could make the base its user
        // name and name a host of its own.
        QTest::newRow("append, another host") << "AppendToGatewayUrl"
                                              << ""
                                              << "@127.0.0.1:{other}/amf"
                                              << "";
    }

    void gatewayHeadersKeepTheConfiguredOrigin() {
        QFETCH(QString, header);
        QFETCH(QString, basePath);
        QFETCH(QString, value);
        QFETCH(QString, calledPath);
        FakeGateway gateway;
        // A second live gateway, so a request sent to the wrong port would be recorded and not
        // merely refused.
        FakeGateway other;
        // The ports are chosen when the gateways start, so the rows can only hold placeholders for
        // them.
        value.replace(QStringLiteral("{self}"), QString::number(gateway.port()));
        value.replace(QStringLiteral("{other}"), QString::number(other.port()));
        // The header comes with the login's answer as well as the ping's, yet one warning in total
        // is expected for an ignored one.
        gateway.setHandler([&](const Request& r) {
            return Reply{200,
                         testing::ackAll(r, QStringLiteral("OK"), {{header, false, value}}),
                         "application/x-amf",
                         {{"Set-Cookie", "JSESSIONID=C1; Path=/"}}};
        });
        const bool ignored = calledPath.isEmpty();
        // One warning for an ignored header, none for a taken one.
        static int warnings;
        // Message handlers are plain function pointers and cannot capture, hence the static
        // counter, which must be cleared for each row.
        warnings = 0;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& message) {
                if (type == QtWarningMsg && message.contains(QLatin1String("it is ignored")))
                    ++warnings;
            });
        // A failing QVERIFY or QCOMPARE returns from the test at once; the guard puts the previous
        // handler back on that path too.
        const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        QObject owner;
        RemoteObject* service = remoteObject(gateway.url(basePath), &owner);
        Completions done;
        done.watch(service->call(QStringLiteral("login"), {QStringLiteral("pw")}),
                   QStringLiteral("a"));
        QVERIFY(done.waitFor(1));
        QCOMPARE(done.log, QStringList{QStringLiteral("a:result")});
        // The ping brought the header; the sign-in went where it says, or
        // stayed with the settings' address.
        QCOMPARE(gateway.requests.size(), 2);
        // The login carries a password, so it matters that the other gateway received nothing, not
        // just that this one received something.
        QVERIFY(other.requests.isEmpty());
        // A URL without a path is requested as "/".
        const QString base = basePath.isEmpty() ? QStringLiteral("/") : basePath;
        QCOMPARE(gateway.requests[1].path, ignored ? base : calledPath);
        QCOMPARE(warnings, ignored ? 1 : 0);

        // The end of the session (a sign-off) takes the client back to the
        // settings' address, without cookie, to connect afresh.
        HttpTransport::instance().resetSession();
        // Asked with the configured address, the transport gives it back unchanged: no replacement
        // or suffix is left.
        QCOMPARE(HttpTransport::instance().gatewayUrl(gateway.url(basePath)),
                 gateway.url(basePath));
        // The new handler sends neither header nor cookie, so anything of the kind in later
        // requests would be left over from the old session.
        gateway.setHandler([](const Request& r) { return Reply{200, testing::ackAll(r)}; });
        done.watch(service->call(QStringLiteral("b"), {}), QStringLiteral("b"));
        QVERIFY(done.waitFor(2));
        // The ping and the login before the reset, then a new ping and the call "b".
        QCOMPARE(gateway.requests.size(), 4);
        QVERIFY(gateway.requests[2].isPing(0));
        QCOMPARE(gateway.requests[2].path, base);
        QVERIFY(gateway.requests[2].cookie.isEmpty());
        // The server's id is forgotten together with the cookie and the address.
        QCOMPARE(gateway.requests[2].headers(0).value(QStringLiteral("DSId")).toString(),
                 QStringLiteral("nil"));
    }

    // A sign-off ends what the session had under way: the request in flight
    // is aborted and fails with the call queued behind it, a turn later, and
    // the next call connects anew.
    void sessionEndFailsTheCallsUnderWay() {
        FakeGateway gateway;
        QObject owner;
        RemoteObject* service = remoteObject(gateway.url(), &owner);
        Completions done;
        // Gets the ping out of the way, so that the next call is sent directly on a connected
        // channel.
        done.watch(service->call(QStringLiteral("a"), {}), QStringLiteral("a"));
        QVERIFY(done.waitFor(1));
        gateway.setHandler([](const Request& r) {
            // Far longer than the waits below, so the answer to "slow" cannot be what completes
            // it.
            return Reply{200, testing::ackAll(r), "application/x-amf", {}, 3000};
        });
        done.watch(service->call(QStringLiteral("slow"), {}), QStringLiteral("slow"));
        // The third request is "slow" after the ping and "a". Once it is recorded it is surely in
        // flight, and the next call has to queue.
        QVERIFY(QTest::qWaitFor([&] { return gateway.requests.size() == 3; }, 5000));
        done.watch(service->call(QStringLiteral("queued"), {}), QStringLiteral("queued"));
        HttpTransport::instance().resetSession();
        // Only "a" has completed: resetSession() calls no responder before it returns, so a caller
        // is not re-entered while it signs off.
        QCOMPARE(done.events.size(), 1);
        // One second is well short of the 3000 ms delay, so these completions can only come from
        // the abort.
        QVERIFY(done.waitFor(3, 1000));
        QCOMPARE(done.log.mid(1), (QStringList{"slow:fault", "queued:fault"}));
        // Event 0 is the result of "a". The aborted call and the one that was never sent report
        // the same failure.
        for (int i : {1, 2}) {
            const TransportStatus cause = done.fault(i).channelFault().cause();
            QCOMPARE(cause.code, QStringLiteral("NetConnection.Call.Failed"));
            QCOMPARE(cause.description, QStringLiteral("HTTP: Failed"));
        }
        // "queued" was dropped without being sent.
        QCOMPARE(gateway.requests.size(), 3);
        gateway.setHandler([](const Request& r) { return Reply{200, testing::ackAll(r)}; });
        done.watch(service->call(QStringLiteral("b"), {}), QStringLiteral("b"));
        QVERIFY(done.waitFor(4));
        QCOMPARE(done.log.last(), QStringLiteral("b:result"));
        // Index 3 follows the three requests before the reset; a ping there shows that the channel
        // was disconnected.
        QVERIFY(gateway.requests[3].isPing(0));
    }

    // Every request ends within the deadline, and no answer is taken beyond
    // the size bound: an answer that trickles in a few bytes a second, one
    // that announces more than the bound, and one that runs past it without
    // announcing its length. Each fails as a request without an answer.
    void requestsEndWithinTheDeadlineAndTheSizeBound_data() {
        QTest::addColumn<int>("chunkBytes");
        QTest::addColumn<int>("everyMs");
        QTest::addColumn<qint64>("fill");
        QTest::addColumn<bool>("announceLength");
        // Part of the regular expression for the warning, which tells apart three causes that look
        // the same in the fault.
        QTest::addColumn<QString>("warning");
        // Bytes arrive every 250 ms, so a limit on silence of 700 ms would not strike. The limit
        // has to cover the whole request.
        QTest::newRow("trickling answer") << 3 << 250 << qint64(3000) << true << "within 700 ms";
        // 64 MiB against a bound of 64 KiB. The Content-Length gives it away before the filler has
        // to be read.
        QTest::newRow("announced beyond the bound")
            << 0 << 0 << qint64(64) * 1024 * 1024 << true << "announced";
        QTest::newRow("unannounced beyond the bound")
            << 0 << 0 << qint64(64) * 1024 * 1024 << false << "longer than";
    }

    void requestsEndWithinTheDeadlineAndTheSizeBound() {
        QFETCH(int, chunkBytes);
        QFETCH(int, everyMs);
        QFETCH(qint64, fill);
        QFETCH(bool, announceLength);
        QFETCH(QString, warning);
        HttpTransport& transport = HttpTransport::instance();
        // The "within 700 ms" in the first row quotes this number, so the two must change
        // together.
        transport.setCallDeadline(std::chrono::milliseconds(700));
        // Large enough for the ping's answer, which is held to the same bound.
        transport.setMaxAnswerBytes(64 * 1024);
        // The ping is answered at once; the call's answer misbehaves.
        testing::StreamingGateway gateway([&](const Request& r) {
            if (r.isPing(0)) return testing::StreamedReply{200, testing::ackAll(r)};
            // In member order: status, body, fill, announceLength, chunkBytes, everyMs. A proper
            // acknowledgement comes first, so the start of the answer gives no reason to reject
            // it.
            return testing::StreamedReply{
                200, testing::ackAll(r), fill, announceLength, chunkBytes, everyMs};
        });
        QObject owner;
        RemoteObject* service = remoteObject(gateway.url(), &owner);
        Completions done;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("request aborted: .*") + warning));
        done.watch(service->call(QStringLiteral("find"), {}), QStringLiteral("find"));
        // Kept in a variable and checked after the two settings are restored, because a failing
        // QVERIFY would leave the test with the small bound still in place.
        const bool ended = done.waitFor(1, 5000);
        transport.setCallDeadline(HttpTransport::DEFAULT_TIMEOUT);
        transport.setMaxAnswerBytes(HttpTransport::DEFAULT_MAX_ANSWER_BYTES);
        QVERIFY(ended);
        QCOMPARE(done.log, QStringList{QStringLiteral("find:fault")});
        const ChannelFaultEvent channel = done.fault(0).channelFault();
        QCOMPARE(channel.faultCode, QStringLiteral("Channel.Call.Failed"));
        QCOMPARE(channel.cause().code, QStringLiteral("NetConnection.Call.Failed"));
        QCOMPARE(channel.cause().description, QStringLiteral("HTTP: Failed"));
        QCOMPARE(channel.cause().details, gateway.url());
        // The answer was broken off long before its end.
        QVERIFY(QTest::qWaitFor([&] { return gateway.brokenOff == 1; }, 5000));
        // The count includes the ping's small answer. Staying under half the filler, 1500 bytes in
        // the first row and 32 MiB in the others, shows that the client did not read to the end.
        QVERIFY2(gateway.bytesSent < fill / 2, qPrintable(QString::number(gateway.bytesSent)));
    }

    void bytesAfterTheLastMessageAreABadPacket() {
        FakeGateway gateway;
        gateway.setHandler([&](const Request& r) {
            if (r.isPing(0)) return Reply{200, testing::ackAll(r)};
            // A single byte too many after an otherwise valid packet is enough to reject all of
            // it.
            return Reply{200, testing::ackAll(r) + QByteArray(1, '\0')};
        });
        QObject owner;
        RemoteObject* service = remoteObject(gateway.url(), &owner);
        Completions done;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("bad packet: bytes after the last"));
        done.watch(service->call(QStringLiteral("a"), {}), QStringLiteral("a"));
        QVERIFY(done.waitFor(1));
        QCOMPARE(done.log, QStringList{QStringLiteral("a:fault")});
        QCOMPARE(done.fault(0).channelFault().cause().code,
                 QStringLiteral("NetConnection.Call.BadVersion"));
    }

    // The deadline and the size bound come from [service]; a value that is
    // missing or not a positive whole number gives the default and one
    // warning, never a failed start.
    void settingsGiveDeadlineBoundAndProtocolAliases_data() {
        QTest::addColumn<QByteArray>("service");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("megabytes");
        QTest::addColumn<int>("warnings");
        // Valid values are taken as they stand and cause no warning.
        QTest::newRow("both given")
            << QByteArray("timeoutSeconds=7\nmaxAnswerMegabytes=3\n") << 7 << 3 << 0;
        // One warning for each missing setting. The defaults are 60 seconds and 8 MiB.
        QTest::newRow("both missing") << QByteArray() << 60 << 8 << 2;
        // 12.5 is refused as a whole, not cut down to 12.
        QTest::newRow("not numbers")
            << QByteArray("timeoutSeconds=soon\nmaxAnswerMegabytes=12.5\n") << 60 << 8 << 2;
        QTest::newRow("zero and negative")
            << QByteArray("timeoutSeconds=0\nmaxAnswerMegabytes=-4\n") << 60 << 8 << 2;
        // The two settings are judged separately: the timeout falls back to 60 seconds while the 5
        // MiB bound is kept. In milliseconds the timeout would be 90,000,000,000, more than a
        // 32-bit int can hold.
        QTest::newRow("out of range")
            << QByteArray("timeoutSeconds=90000000\nmaxAnswerMegabytes=5\n") << 60 << 5 << 1;
    }

    void settingsGiveDeadlineBoundAndProtocolAliases() {
        QFETCH(QByteArray, service);
        QFETCH(int, seconds);
        QFETCH(int, megabytes);
        QFETCH(int, warnings);
        QTemporaryFile file;
        QVERIFY(file.open());
        // The row's text ends in a newline or is empty, so the next section header starts on a
        // line of its own.
        file.write("[service]\n" + service + "[protocolAliases]\nErrorMessage=custom.Error\n");
        // Closing writes the buffered text to disk for QSettings to read; the file itself stays
        // until `file` is destroyed.
        file.close();
        QSettings settings(file.fileName(), QSettings::IniFormat);
        static int seen;
        seen = 0;
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
                // Counts warnings from any source, so nothing but loadSettings() should run while
                // this handler is installed.
                if (type == QtWarningMsg) ++seen;
            });
        HttpTransport& transport = HttpTransport::instance();
        transport.loadSettings(settings);
        // Put back before the first comparison, which may leave the test early.
        qInstallMessageHandler(previous);
        QCOMPARE(seen, warnings);
        QCOMPARE(transport.callDeadline(), std::chrono::milliseconds(seconds * 1000));
        QCOMPARE(transport.maxAnswerBytes(), qint64(megabytes) * 1024 * 1024);
        // One alias is overridden and the one below is not, which shows that aliases missing from
        // the file keep their defaults.
        QCOMPARE(transport.aliases().errorMessage, QStringLiteral("custom.Error"));
        QCOMPARE(transport.aliases().remotingMessage,
                 QStringLiteral("flex.messaging.messages.RemotingMessage"));
        // init() does not reset the aliases or the size bound, so the changes are undone here for
        // the tests that follow.
        transport.setAliases({});
        transport.setCallDeadline(HttpTransport::DEFAULT_TIMEOUT);
        transport.setMaxAnswerBytes(HttpTransport::DEFAULT_MAX_ANSWER_BYTES);
    }

    void callsWithoutChannelOrOnADestroyedChannelStillComplete() {
        QObject owner;
        // Never given a channel group, so the call has nowhere to go.
        auto* lonely = new RemoteObject(QStringLiteral("userService"), &owner);
        Completions done;
        done.watch(lonely->call(QStringLiteral("a"), {}), QStringLiteral("nochannel"));
        // Even a failure known from the start is delivered later through the event loop, so a
        // caller has time to add its responders.
        QVERIFY(done.events.isEmpty());
        QVERIFY(done.waitFor(1));
        QCOMPARE(done.fault(0).faultCode, QStringLiteral("Client.Error.MessageSend"));

        FakeGateway gateway;
        gateway.setHandler([](const Request& r) {
            return Reply{200, testing::ackAll(r), "application/x-amf", {}, 2000};
        });
        RemoteObject* service = remoteObject(gateway.url(), &owner);
        done.watch(service->call(QStringLiteral("b"), {}), QStringLiteral("pending"));
        // The ping has left and its answer is 2000 ms away, so the call is still waiting when its
        // channels are replaced.
        QTest::qWait(50);
        // A new channel group replaces the old one; the pending call fails.
        auto* set = new ChannelGroup;
        set->addChannel(new StreamingAMFChannel(QStringLiteral("my-amf"), gateway.url()));
        service->setChannelGroup(set);
        // Both faults come without the test touching the old call; replacing the group is enough
        // to complete it.
        QVERIFY(done.waitFor(2));
        QCOMPARE(done.log.last(), QStringLiteral("pending:fault"));
        QVERIFY(set->currentChannel()->isStreaming());
    }

    void aResponderDeletingItsServiceLeavesNoCallPending() {
        FakeGateway gateway;
        QObject owner;
        RemoteObject* service = remoteObject(gateway.url(), &owner);
        Completions done;
        PendingCallPtr first = service->call(QStringLiteral("a"), {});
        // Added before the watcher, so the service is already gone when "a:result" is logged. The
        // token therefore has to outlive the object that made it.
        first->addResponder([service](const ResultEvent&) { delete service; }, {});
        done.watch(first, QStringLiteral("a"));
        done.watch(service->call(QStringLiteral("b"), {}), QStringLiteral("b"));
        done.watch(service->call(QStringLiteral("c"), {}), QStringLiteral("c"));
        QVERIFY(done.waitFor(3));
        // All three calls were queued behind the ping and are answered "OK" in one packet. The
        // first answer deletes the service, so the other two complete as faults, not results, and
        // neither is left hanging.
        QCOMPARE(done.log, (QStringList{"a:result", "b:fault", "c:fault"}));
    }

    void logsNameNoArgumentAnswerOrSession() {
        // Every message of the client, debug included, while a call with a
        // password runs on a session and fails with a server error.
        static QStringList lines;
        // Static because the message handler cannot capture, and so cleared at the start.
        lines.clear();
        // Turns on the client's debug output as well, since those lines are the likeliest to quote
        // data.
        QLoggingCategory::setFilterRules(QStringLiteral("nimbi.remoting.debug=true"));
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { lines << message; });
        FakeGateway gateway;
        gateway.setHandler([&](const Request& r) {
            // Three kinds of data are planted, each containing the word SECRET: the session suffix
            // here, the result below and the password among the arguments.
            if (r.isPing(0))
                return Reply{200,
                             testing::ackAll(r, QStringLiteral("OK"),
                                             {{QStringLiteral("AppendToGatewayUrl"), false,
                                               QStringLiteral(";jsessionid=SESSION-SECRET")}})};
            return Reply{200, testing::ackAll(r, QStringLiteral("ANSWER-SECRET"))};
        });
        QObject owner;
        RemoteObject* service = remoteObject(gateway.url(), &owner);
        Completions done;
        done.watch(service->call(QStringLiteral("login"), {QStringLiteral("PASSWORD-SECRET")}),
                   QStringLiteral("a"));
        // Kept in variables so that the message handler and the filter rules are put back before a
        // QVERIFY can end the test.
        const bool completed = done.waitFor(1);
        gateway.setHandler([](const Request&) {
            // The failing path logs too, and the URL it concerns holds the session suffix.
            return Reply{502, "<html>gone</html>", "text/html"};
        });
        done.watch(service->call(QStringLiteral("find"), {QStringLiteral("PASSWORD-SECRET")}),
                   QStringLiteral("b"));
        const bool failed = done.waitFor(2);
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(completed && failed);
        // The operation's name is expected in the log. It also proves that lines were captured, as
        // the loop below would pass on an empty list.
        QVERIFY(lines.join(QLatin1Char('\n')).contains(QLatin1String("login")));
        for (const QString& line : std::as_const(lines))
            QVERIFY2(!line.contains(QLatin1String("SECRET")), qPrintable(line));
    }

    void operationIsAlwaysGivenAndKeepsItsArguments() {
        QObject owner;
        RemoteObject service(QStringLiteral("userService"));
        // The name was not declared beforehand; asking for an operation creates it.
        Operation* op = service.operation(QStringLiteral("anything"));
        QVERIFY(op);
        // The same name gives back the same object, which is why arguments set on an operation are
        // still there when it is fetched again.
        QCOMPARE(service.operation(QStringLiteral("anything")), op);
        op->setArguments({1, 2});
        QCOMPARE(op->arguments(), (QVariantList{1, 2}));
        QCOMPARE(op->name(), QStringLiteral("anything"));
    }
};

// Supplies main() with an application object, whose event loop the waits and network calls need.
// The class is defined in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(RemotingClientTest)
#include "tst_RemotingClient.moc"
