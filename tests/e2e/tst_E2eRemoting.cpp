// The remoting client against the demo portal, started as its own process on
// an ephemeral loopback port with a small data set.

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryFile>
#include <QTest>

#include "PortalProcess.h"

#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Value.h"
#include "platform/remoting/AMFChannel.h"
#include "platform/remoting/ChannelGroup.h"
#include "platform/remoting/HttpTransport.h"
#include "platform/remoting/RemoteObject.h"

using namespace nimbi;
using namespace nimbi::remoting;

// A page of shipments as the app's record would take it: a registered class
// whose fields are properties.
class TestPagedResult : public QObject {
    Q_OBJECT
    Q_PROPERTY(int page MEMBER page)
    Q_PROPERTY(int resultCount MEMBER resultCount)
    Q_PROPERTY(int nbPageTotal MEMBER nbPageTotal)
    Q_PROPERTY(QVariantList results MEMBER results)
public:
    // Q_INVOKABLE puts the constructor in the meta-object, so that an instance can be made from
    // the class's QMetaObject alone.
    Q_INVOKABLE TestPagedResult() = default;
    int page = 0;
    int resultCount = 0;
    int nbPageTotal = 0;
    QVariantList results;
};

namespace {

// The sign-ins succeed only if the data set holds this user with this password. The password must
// also be a text that occurs nowhere else in the portal's output, since cleanupTestCase searches
// the whole output for it.
const QString USER = QStringLiteral("e2e.user");
const QString PASSWORD = QStringLiteral("E2e-Secret-9");

}  // namespace

// The tests share one portal process and the HttpTransport singleton, so session and transport
// settings carry over from one test to the next. A test that needs a session therefore signs in
// itself.
class E2eRemotingTest : public QObject {
    Q_OBJECT

    e2e::PortalProcess portal_;
    QString url_;
    // The transport is given a pointer to this registry, so it has to stay alive until
    // cleanupTestCase takes the pointer back.
    amf::ClassRegistry registry_;
    QObject owner_;
    RemoteObject* user_ = nullptr;
    RemoteObject* expedition_ = nullptr;
    e2e::Tracker tracker_;

    // A failed QVERIFY in a helper returns from the helper only: the test is marked as failed, but
    // its next lines still run. The same goes for signIn.
    void admin(const QString& query) { QVERIFY(portal_.admin(query)); }

    // Gives back the event that ended the call, a ResultEvent or a FaultEvent in a QVariant; the
    // tests tell them apart with canConvert. Going through the one tracker is what lets
    // cleanupTestCase check the completions of all these calls together.
    QVariant call(RemoteObject* object, const QString& op, const QVariantList& args) {
        return tracker_.call(object, op, args);
    }

    // The searches carry the credentials in the filter itself, besides the session. Each call
    // makes a new object, so a test can insert more fields without changing another filter.
    amf::ObjectPtr filter(const QString& password = PASSWORD) {
        auto f = amf::ObjectPtr::create(QStringLiteral("ExpeditionFilter"));
        f->insert(QStringLiteral("login"), USER);
        f->insert(QStringLiteral("password"), password);
        return f;
    }

    void signIn() {
        const QVariant event =
            call(user_, QStringLiteral("login"), {USER, PASSWORD, QStringLiteral("fr"), true});
        QVERIFY2(event.canConvert<ResultEvent>(), "sign-in failed");
    }

private slots:
    void initTestCase() {
        const QString data = qEnvironmentVariable("NIMBI_E2E_DATA");
        // A failure in initTestCase makes Qt Test skip the test functions, so a missing
        // environment variable shows up here and not as a row of failed calls.
        QVERIFY(!data.isEmpty());
        QVERIFY(portal_.start({QStringLiteral("--settings"), data + QStringLiteral("/e2e.ini"),
                               QStringLiteral("--data"), data + QStringLiteral("/e2e.json")}));
        url_ = portal_.url();
        QVERIFY(url_.endsWith(QLatin1String("/velmar/messagebroker/amf")));

        // Answers with this alias now arrive as TestPagedResult. Classes that are not registered
        // here, such as UserSession and Expedition, are read as generic objects with an alias and
        // named values.
        registry_.registerClass<TestPagedResult>(QStringLiteral("com.velmar.e2e.PagedResultDTO"));
        HttpTransport::instance().resetSession();
        HttpTransport::instance().setClassRegistry(&registry_);
        user_ = portal_.service(QStringLiteral("userService"), &owner_);
        expedition_ = portal_.service(QStringLiteral("expeditionService"), &owner_);
    }

    void cleanupTestCase() {
        // The transport is a singleton and outlives this test object, so it must let go of
        // registry_ before that is destroyed.
        HttpTransport::instance().setClassRegistry(nullptr);
        // Every call completed exactly once, also after a pause for late answers.
        QTest::qWait(300);
        QVERIFY(tracker_.eachCompletedOnce());
        // The portal logs calls, never credentials.
        QVERIFY(!portal_.output().contains(PASSWORD.toUtf8()));
        // Shows that the output was really captured and that sign-ins are logged; with an empty
        // output the password check above would pass without proving anything.
        QVERIFY(portal_.output().contains("login userService ok"));
        portal_.stop();
    }

    // Runs after each test function and each data row, failed ones included. This is why a test
    // may leave unavailable=60 or slow=1500 set: the next test's signIn needs a portal that
    // answers normally.
    void cleanup() { admin(QStringLiteral("clear=1")); }

    void wrongPasswordGivesTheServersErrorMessage() {
        const QVariant event = call(user_, QStringLiteral("login"),
                                    {USER, QStringLiteral("nope"), QStringLiteral("fr"), true});
        QVERIFY(event.canConvert<FaultEvent>());
        const Fault fault = event.value<FaultEvent>().fault;
        // The portal answered and refused, so this is not a channel fault; those stand for
        // failures of the transport, such as the 502 and 503 below.
        QVERIFY(!fault.isChannelFault());
        QCOMPARE(fault.faultCode, QStringLiteral("Server.Processing"));
        QCOMPARE(fault.rootCause.toMap().value(QStringLiteral("localizedMessage")).toString(),
                 QStringLiteral("Invalid login or password"));
    }

    void signInAndSearchGiveTypedAnswers() {
        const QVariant event =
            call(user_, QStringLiteral("login"), {USER, PASSWORD, QStringLiteral("fr"), true});
        QVERIFY(event.canConvert<ResultEvent>());
        const amf::ObjectPtr session = amf::toObject(event.value<ResultEvent>().result);
        QVERIFY(session);
        QCOMPARE(session->alias(), QStringLiteral("com.velmar.e2e.UserSession"));
        QCOMPARE(session->value(QStringLiteral("identifiant")).toString(), USER);
        QVERIFY(!HttpTransport::instance().gatewayUrl(url_).isEmpty());
        // After the sign-in the session travels in the address: the gateway URL kept for url_ has
        // the session id appended to it.
        QVERIFY(HttpTransport::instance().gatewayUrl(url_).contains(QLatin1String(";jsessionid=")));

        amf::ObjectPtr f = filter();
        f->insert(QStringLiteral("destinataire"), QStringLiteral("GARAGE"));
        const QVariant found = call(expedition_, QStringLiteral("findMesExpeditionsByFilterDTO"),
                                    {QVariant::fromValue(f)});
        QVERIFY(found.canConvert<ResultEvent>());
        // The cast gives null when the answer was decoded as anything but TestPagedResult, which
        // is how a missing or misspelt registration would show.
        const auto page = qSharedPointerObjectCast<TestPagedResult>(
            amf::toRecord(found.value<ResultEvent>().result));
        QVERIFY2(page, "the page is not the registered record class");
        QCOMPARE(page->resultCount, 1);
        QCOMPARE(page->results.size(), 1);
        const amf::ObjectPtr shipment = amf::toObject(page->results.first());
        QCOMPARE(shipment->alias(), QStringLiteral("com.velmar.e2e.Expedition"));
        QCOMPARE(shipment->value(QStringLiteral("recepisse")).toString(), QStringLiteral("R-1"));

        // The kind follows the operation; the anomaly filter keeps one shipment.
        amf::ObjectPtr all = filter();
        all->insert(QStringLiteral("typeConsultation"), QStringLiteral("DA"));
        const QVariant anomalies =
            call(expedition_, QStringLiteral("findAllByFilterDTO"), {QVariant::fromValue(all)});
        const auto anomalyPage = qSharedPointerObjectCast<TestPagedResult>(
            amf::toRecord(anomalies.value<ResultEvent>().result));
        QVERIFY(anomalyPage);
        QCOMPARE(anomalyPage->resultCount, 1);
        const QVariant count =
            call(expedition_, QStringLiteral("countInfoPro"), {QVariant::fromValue(filter())});
        // This operation answers with a bare number instead of a page, and it agrees with the
        // anomaly page above: 1 in both.
        QCOMPARE(count.value<ResultEvent>().result.toInt(), 1);
    }

    void filterWithOtherCredentialsIsRefused() {
        // With a valid session in place, the refusal can only come from the password "guess" in
        // the filter.
        signIn();
        const QVariant event = call(expedition_, QStringLiteral("findAllByFilterDTO"),
                                    {QVariant::fromValue(filter(QStringLiteral("guess")))});
        QVERIFY(event.canConvert<FaultEvent>());
        QVERIFY(!event.value<FaultEvent>().fault.isChannelFault());
    }

    void lostSessionIs502WithTheSessionInTheDetails() {
        signIn();
        // Only the portal forgets the session; the client still holds its id and sends the next
        // search with it.
        admin(QStringLiteral("dropSessions=1"));
        const QVariant event = call(expedition_, QStringLiteral("findAllByFilterDTO"),
                                    {QVariant::fromValue(filter())});
        QVERIFY(event.canConvert<FaultEvent>());
        const Fault fault = event.value<FaultEvent>().fault;
        QVERIFY(fault.isChannelFault());
        const TransportStatus cause = fault.channelFault().cause();
        QVERIFY(cause.description.contains(QLatin1String("502")));
        QVERIFY(cause.details.contains(QLatin1String("jsessionid")));
        // Signing in again brings a new session; the search works again.
        signIn();
        const QVariant again = call(expedition_, QStringLiteral("findAllByFilterDTO"),
                                    {QVariant::fromValue(filter())});
        QVERIFY(again.canConvert<ResultEvent>());
    }

    void unavailableServerIs503() {
        signIn();
        // Set after signIn, which needs a portal that still answers.
        admin(QStringLiteral("unavailable=60"));
        const QVariant event = call(expedition_, QStringLiteral("findAllByFilterDTO"),
                                    {QVariant::fromValue(filter())});
        QVERIFY(event.canConvert<FaultEvent>());
        const TransportStatus cause = event.value<FaultEvent>().fault.channelFault().cause();
        QVERIFY(cause.description.contains(QLatin1String("503")));
        QCOMPARE(cause.code, QStringLiteral("NetConnection.Call.Failed"));
        // The reconnect ping fails too, with the connect shape.
        const QVariant next = call(expedition_, QStringLiteral("findAllByFilterDTO"),
                                   {QVariant::fromValue(filter())});
        // The two faults differ in shape: the first fails in the call itself, with the code
        // NetConnection.Call.Failed, the second already while connecting, so its channel fault
        // code is checked too.
        const ChannelFaultEvent channel = next.value<FaultEvent>().fault.channelFault();
        QCOMPARE(channel.faultCode, QStringLiteral("Channel.Connect.Failed"));
        QCOMPARE(channel.cause().description, QStringLiteral("HTTP: Status 503"));
    }

    void slowServerEndsInATimeout() {
        signIn();
        // Shortened only after signIn, which keeps the usual deadline. At 400 ms against a delay
        // of 1500 the client gives up well before the answer comes.
        HttpTransport::instance().setCallDeadline(std::chrono::milliseconds(400));
        admin(QStringLiteral("slow=1500"));
        const QVariant event = call(expedition_, QStringLiteral("findAllByFilterDTO"),
                                    {QVariant::fromValue(filter())});
        // Put back before the first check, because a failed QVERIFY leaves the function at once
        // and cleanup resets only the portal; later tests would then run with 400 ms.
        HttpTransport::instance().setCallDeadline(HttpTransport::DEFAULT_TIMEOUT);
        QVERIFY(event.canConvert<FaultEvent>());
        const TransportStatus cause = event.value<FaultEvent>().fault.channelFault().cause();
        QCOMPARE(cause.description, QStringLiteral("HTTP: Failed"));
        QCOMPARE(cause.code, QStringLiteral("NetConnection.Call.Failed"));
    }

    // The portal's log line of a call: the request's own texts with their
    // control characters (and blanks, which part the fields) escaped, so that
    // a request cannot write lines of its own; and, for a slow answer, the
    // time the caller waited.
    void theLogEscapesRequestTextsAndTimesSlowAnswers() {
        signIn();
        // Written raw, the line break in this service name would start a new log line that reads
        // like a successful sign-in.
        RemoteObject* forged =
            portal_.service(QStringLiteral("nowhere\nlogin userService ok 0"), &owner_);
        QVERIFY(call(forged, QStringLiteral("find\tAll\x1b[2J\\"), {}).canConvert<FaultEvent>());
        // Reads the output anew on each use, so that QTRY_COMPARE, which evaluates its expression
        // repeatedly, also sees lines that arrive after the answer.
        const auto lines = [this](const QByteArray& start) {
            QList<QByteArray> found;
            for (const QByteArray& line : portal_.output().split('\n'))
                if (line.startsWith(start)) found << line;
            return found;
        };
        QTRY_COMPARE(lines(R"(find\tAll)").size(), 1);
        const QByteArray line = lines(R"(find\tAll)").first();
        // In this raw string the backslashes are real characters: the tab is logged as \t, the
        // escape character as \x1b, the backslash doubled, the line break as \n and each blank
        // inside a name as \x20. The plain blanks part operation, service and outcome; the time
        // that follows is left out of the comparison.
        const QByteArray expected =
            R"(find\tAll\x1b[2J\\ nowhere\nlogin\x20userService\x20ok\x200 fault )";
        QVERIFY2(line.startsWith(expected), line.constData());
        // The blank at the end matters: a genuine sign-in line ends with its time, while the
        // forged one would go on with a blank and "fault".
        QVERIFY(lines("login userService ok 0 ").isEmpty());

        admin(QStringLiteral("slow=700"));
        QVERIFY(
            call(expedition_, QStringLiteral("findAllByFilterDTO"), {QVariant::fromValue(filter())})
                .canConvert<ResultEvent>());
        QTRY_VERIFY(!lines("findAllByFilterDTO ").isEmpty());
        const QList<QByteArray> fields = lines("findAllByFilterDTO ").last().split(' ');
        // Operation, service, outcome and time. Splitting at blanks is reliable only because
        // blanks within the texts are escaped.
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields.at(2), QByteArray("ok"));
        QVERIFY2(fields.at(3).toInt() >= 700, fields.at(3).constData());
    }

    void malformedAnswerIsABadPacket() {
        signIn();
        // The signIn at the end runs before cleanup and must succeed, so this setting has to be
        // used up by the one search.
        admin(QStringLiteral("malformed=1"));
        const QVariant event = call(expedition_, QStringLiteral("findAllByFilterDTO"),
                                    {QVariant::fromValue(filter())});
        QVERIFY(event.canConvert<FaultEvent>());
        QCOMPARE(event.value<FaultEvent>().fault.channelFault().cause().code,
                 QStringLiteral("NetConnection.Call.BadVersion"));
        // The portal goes on serving.
        signIn();
    }

    void brokenDataFileIsRefusedWithAClearError_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        // Each row fails at a later stage than the one before: text that does not parse, valid
        // JSON with a date that cannot be read, then a well-formed file with an empty user list.
        QTest::newRow("not json") << QByteArray("{ users: [") << "not JSON";
        QTest::newRow("bad date")
            << QByteArray(R"({"users":[{"login":"a","password":"b","session":)"
                          R"({"$class":"UserSession","lastDisconnect":{"$date":"yesterday"}}}]})")
            << "bad relative date";
        QTest::newRow("no users") << QByteArray(R"({"users":[]})") << "no users";
    }

    void brokenDataFileIsRefusedWithAClearError() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(content);
        // Closing flushes the content but keeps the file on disk; it is removed when `file` goes
        // out of scope, after the process has ended.
        file.close();
        QProcess process;
        process.start(qEnvironmentVariable("NIMBI_DEMO_PORTAL"),
                      {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--settings"),
                       qEnvironmentVariable("NIMBI_E2E_DATA") + QStringLiteral("/e2e.ini"),
                       QStringLiteral("--data"), file.fileName()});
        // A portal that accepted the data would go on serving, so the wait would run out after 20
        // s and fail here.
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(process.readAllStandardOutput().isEmpty());
        QVERIFY(QString::fromUtf8(process.readAllStandardError()).contains(message));
    }

    void garbageRequestGets400AndThePortalGoesOn() {
        QNetworkAccessManager nam;
        // The braces keep this a variable; with round brackets it would declare a function.
        QNetworkRequest request{QUrl(url_)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-amf"));
        // Posted directly, past the channel and HttpTransport, since the body is deliberately no
        // valid request.
        QNetworkReply* reply = nam.post(request, QByteArray::fromHex("0003ffff6e6f7420616d66"));
        QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, 10000));
        // Qt reports a 400 as a network error, but the reply still finishes and keeps the status
        // code.
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 400);
        reply->deleteLater();
        signIn();
    }
};

QTEST_MAIN(E2eRemotingTest)
#include "tst_E2eRemoting.moc"
