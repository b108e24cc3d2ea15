// The remoting client against the demo portal, started as its own process on
// an ephemeral loopback port with a small data set.

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTest>
#include <QUrlQuery>

#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Value.h"
#include "platform/remoting/AMFChannel.h"
#include "platform/remoting/ChannelSet.h"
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
    Q_INVOKABLE TestPagedResult() = default;
    int page = 0;
    int resultCount = 0;
    int nbPageTotal = 0;
    QVariantList results;
};

namespace {

const QString USER = QStringLiteral("e2e.user");
const QString PASSWORD = QStringLiteral("E2e-Secret-9");

// Counts every completion of every call, so a second one would show.
struct Tracker {
    struct Entry {
        AsyncTokenPtr token;
        int completions = 0;
        QVariant event;
    };
    QList<std::shared_ptr<Entry>> entries;

    std::shared_ptr<Entry> track(const AsyncTokenPtr& token) {
        auto entry = std::make_shared<Entry>();
        entry->token = token;
        Entry* raw = entry.get();
        token->addResponder(
            [raw](const ResultEvent& e) {
                ++raw->completions;
                raw->event = QVariant::fromValue(e);
            },
            [raw](const FaultEvent& e) {
                ++raw->completions;
                raw->event = QVariant::fromValue(e);
            });
        entries.append(entry);
        return entry;
    }
    static bool wait(const std::shared_ptr<Entry>& e) {
        return QTest::qWaitFor([&] { return e->completions > 0; }, 20000);
    }
};

}  // namespace

class E2eRemotingTest : public QObject {
    Q_OBJECT

    QProcess portal_;
    QString url_;
    QString adminBase_;
    QByteArray portalOutput_;
    amf::ClassRegistry registry_;
    QObject owner_;
    RemoteObject* user_ = nullptr;
    RemoteObject* expedition_ = nullptr;
    Tracker tracker_;

    RemoteObject* service(const QString& destination) {
        auto* object = new RemoteObject(destination, &owner_);
        auto* set = new ChannelSet;
        set->addChannel(new AMFChannel(QStringLiteral("my-amf"), url_));
        object->setChannelSet(set);
        return object;
    }

    void admin(const QString& query) {
        QNetworkAccessManager nam;
        QNetworkRequest request(QUrl(adminBase_ + QLatin1Char('?') + query));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/plain"));
        QNetworkReply* reply = nam.post(request, QByteArray());
        QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, 10000));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        reply->deleteLater();
    }

    QVariant call(RemoteObject* object, const QString& op, const QVariantList& args) {
        auto entry = tracker_.track(object->call(op, args));
        if (!Tracker::wait(entry)) return {};
        return entry->event;
    }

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
        const QString program = qEnvironmentVariable("NIMBI_DEMO_PORTAL");
        const QString data = qEnvironmentVariable("NIMBI_E2E_DATA");
        QVERIFY(!program.isEmpty() && !data.isEmpty());
        connect(&portal_, &QProcess::readyReadStandardOutput, this,
                [this] { portalOutput_ += portal_.readAllStandardOutput(); });
        portal_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        portal_.start(program, {QStringLiteral("--port"), QStringLiteral("0"),
                                QStringLiteral("--settings"), data + QStringLiteral("/e2e.ini"),
                                QStringLiteral("--data"), data + QStringLiteral("/e2e.json")});
        QVERIFY(portal_.waitForStarted());
        QVERIFY(QTest::qWaitFor([this] { return portalOutput_.contains('\n'); }, 20000));
        const QString first = QString::fromUtf8(portalOutput_.left(portalOutput_.indexOf('\n')));
        QVERIFY2(first.startsWith(QLatin1String("listening on http://127.0.0.1:")),
                 qPrintable(first));
        url_ = first.mid(13);
        QVERIFY(url_.endsWith(QLatin1String("/velmar/messagebroker/amf")));
        QUrl admin(url_);
        admin.setPath(QStringLiteral("/admin/faults"));
        adminBase_ = admin.toString();

        registry_.registerClass<TestPagedResult>(QStringLiteral("com.velmar.e2e.PagedResultDTO"));
        HttpTransport::instance().resetSession();
        HttpTransport::instance().setClassRegistry(&registry_);
        user_ = service(QStringLiteral("userService"));
        expedition_ = service(QStringLiteral("expeditionService"));
    }

    void cleanupTestCase() {
        HttpTransport::instance().setClassRegistry(nullptr);
        // Every call completed exactly once, also after a pause for late answers.
        QTest::qWait(300);
        for (const auto& entry : std::as_const(tracker_.entries)) QCOMPARE(entry->completions, 1);
        // The portal logs calls, never credentials.
        QVERIFY(!portalOutput_.contains(PASSWORD.toUtf8()));
        QVERIFY(portalOutput_.contains("login userService ok"));
        portal_.terminate();
        if (!portal_.waitForFinished(5000)) portal_.kill();
    }

    void cleanup() { admin(QStringLiteral("clear=1")); }

    void wrongPasswordGivesTheServersErrorMessage() {
        const QVariant event = call(user_, QStringLiteral("login"),
                                    {USER, QStringLiteral("nope"), QStringLiteral("fr"), true});
        QVERIFY(event.canConvert<FaultEvent>());
        const Fault fault = event.value<FaultEvent>().fault;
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
        QVERIFY(HttpTransport::instance().gatewayUrl(url_).contains(QLatin1String(";jsessionid=")));

        amf::ObjectPtr f = filter();
        f->insert(QStringLiteral("destinataire"), QStringLiteral("GARAGE"));
        const QVariant found = call(expedition_, QStringLiteral("findMesExpeditionsByFilterDTO"),
                                    {QVariant::fromValue(f)});
        QVERIFY(found.canConvert<ResultEvent>());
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
        QCOMPARE(count.value<ResultEvent>().result.toInt(), 1);
    }

    void filterWithOtherCredentialsIsRefused() {
        signIn();
        const QVariant event = call(expedition_, QStringLiteral("findAllByFilterDTO"),
                                    {QVariant::fromValue(filter(QStringLiteral("guess")))});
        QVERIFY(event.canConvert<FaultEvent>());
        QVERIFY(!event.value<FaultEvent>().fault.isChannelFault());
    }

    void lostSessionIs502WithTheSessionInTheDetails() {
        signIn();
        admin(QStringLiteral("dropSessions=1"));
        const QVariant event = call(expedition_, QStringLiteral("findAllByFilterDTO"),
                                    {QVariant::fromValue(filter())});
        QVERIFY(event.canConvert<FaultEvent>());
        const Fault fault = event.value<FaultEvent>().fault;
        QVERIFY(fault.isChannelFault());
        const NetStatusInfo cause = fault.channelFault().cause();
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
        admin(QStringLiteral("unavailable=60"));
        const QVariant event = call(expedition_, QStringLiteral("findAllByFilterDTO"),
                                    {QVariant::fromValue(filter())});
        QVERIFY(event.canConvert<FaultEvent>());
        const NetStatusInfo cause = event.value<FaultEvent>().fault.channelFault().cause();
        QVERIFY(cause.description.contains(QLatin1String("503")));
        QCOMPARE(cause.code, QStringLiteral("NetConnection.Call.Failed"));
        // The reconnect ping fails too, with the connect shape.
        const QVariant next = call(expedition_, QStringLiteral("findAllByFilterDTO"),
                                   {QVariant::fromValue(filter())});
        const ChannelFaultEvent channel = next.value<FaultEvent>().fault.channelFault();
        QCOMPARE(channel.faultCode, QStringLiteral("Channel.Connect.Failed"));
        QCOMPARE(channel.cause().description, QStringLiteral("HTTP: Status 503"));
    }

    void slowServerEndsInATimeout() {
        signIn();
        HttpTransport::instance().setTransferTimeout(std::chrono::milliseconds(400));
        admin(QStringLiteral("slow=1500"));
        const QVariant event = call(expedition_, QStringLiteral("findAllByFilterDTO"),
                                    {QVariant::fromValue(filter())});
        HttpTransport::instance().setTransferTimeout(HttpTransport::DEFAULT_TIMEOUT);
        QVERIFY(event.canConvert<FaultEvent>());
        const NetStatusInfo cause = event.value<FaultEvent>().fault.channelFault().cause();
        QCOMPARE(cause.description, QStringLiteral("HTTP: Failed"));
        QCOMPARE(cause.code, QStringLiteral("NetConnection.Call.Failed"));
    }

    void malformedAnswerIsABadPacket() {
        signIn();
        admin(QStringLiteral("malformed=1"));
        const QVariant event = call(expedition_, QStringLiteral("findAllByFilterDTO"),
                                    {QVariant::fromValue(filter())});
        QVERIFY(event.canConvert<FaultEvent>());
        QCOMPARE(event.value<FaultEvent>().fault.channelFault().cause().code,
                 QStringLiteral("NetConnection.Call.BadVersion"));
        // The portal goes on serving.
        signIn();
    }

    void garbageRequestGets400AndThePortalGoesOn() {
        QNetworkAccessManager nam;
        QNetworkRequest request{QUrl(url_)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-amf"));
        QNetworkReply* reply = nam.post(request, QByteArray::fromHex("0003ffff6e6f7420616d66"));
        QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, 10000));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 400);
        reply->deleteLater();
        signIn();
    }
};

QTEST_MAIN(E2eRemotingTest)
#include "tst_E2eRemoting.moc"
