// Load driver for the demo portal: N concurrent clients on loopback, each with
// its own cookie jar and session, sign in and then run a series of searches,
// one request at a time per client. Prints throughput and latency percentiles;
// exits 1 when any request failed.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QTextStream>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/remoting/MessageCodec.h"

namespace rd = nimbi::remoting::detail;
using nimbi::amf::ObjectPtr;

namespace {

// One instance is shared by reference between main and the clients. It has no lock because the
// clients run on the main thread's event loop. latenciesMs gets an entry for each finished reply,
// failed ones included, so its size doubles as the request count.
struct Stats {
    std::vector<double> latenciesMs;
    int errors = 0;
    int finishedClients = 0;
};

// A chain of requests driven by step_: each reply decides what is sent next. With a single request
// in flight per client, one clock_ is enough to time it.
class Client : public QObject {
public:
    // url_ is copied from base_, not from the moved-from parameter. That relies on base_ being
    // declared before url_, since members initialise in declaration order.
    Client(int index, QString url, QString login, QString password, int searches, Stats& stats)
        : index_(index),
          base_(std::move(url)),
          url_(base_),
          login_(std::move(login)),
          password_(std::move(password)),
          searches_(searches),
          stats_(stats) {
        nam_.setCookieJar(new QNetworkCookieJar(&nam_));
    }

    void start() { send(ping()); }

private:
    QByteArray ping() {
        return rd::encodePacket({}, {{next(), rd::encodePing({}, rd::newMessageId(), {})}});
    }
    QByteArray remote(const QString& destination, const QString& operation,
                      const QVariantList& args) {
        nimbi::remoting::RemotingMessage m;
        m.messageId = rd::newMessageId();
        m.destination = destination;
        m.operation = operation;
        m.body = args;
        return rd::encodePacket(
            {}, {{next(), rd::encodeRemotingCall({}, m, QStringLiteral("my-amf"), dsId_, {})}});
    }
    QString next() { return QStringLiteral("/%1").arg(++counter_); }

    // Rotates towns and operations so that clients on the same search number ask for different
    // things: client 3 on search 4 takes town (3 + 4) % 5 = 2, PARIS, and operation 4 % 3 = 1.
    QByteArray search(int i) {
        auto filter = ObjectPtr::create(QStringLiteral("ExpeditionFilter"));
        filter->insert(QStringLiteral("login"), login_);
        filter->insert(QStringLiteral("password"), password_);
        filter->insert(QStringLiteral("startDate"), QDateTime::currentDateTimeUtc().addMonths(-3));
        filter->insert(QStringLiteral("endDate"), QDateTime::currentDateTimeUtc());
        static const char* towns[] = {"", "LYON", "PARIS", "NICE", ""};
        filter->insert(QStringLiteral("ville"), QString::fromLatin1(towns[(index_ + i) % 5]));
        filter->insert(QStringLiteral("nb"), 20);
        static const char* ops[] = {"findAllByFilterDTO", "findMesExpeditionsByFilterDTO",
                                    "findMesEnlevementsHorsSiteByFilterDTO"};
        return remote(QStringLiteral("expeditionService"), QString::fromLatin1(ops[i % 3]),
                      {QVariant::fromValue(filter)});
    }

    // The clock starts just before the post, so a latency runs until the finished signal. The
    // transfer timeout (in milliseconds) ends a stalled request through that same signal, which
    // keeps a silent server from hanging the run.
    void send(const QByteArray& body) {
        QNetworkRequest request{QUrl(url_)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-amf"));
        request.setTransferTimeout(60000);
        clock_.start();
        QNetworkReply* reply = nam_.post(request, body);
        connect(reply, &QNetworkReply::finished, this, [this, reply] { onFinished(reply); });
    }

    void onFinished(QNetworkReply* reply) {
        // Deferred because this runs inside the reply's own signal; the body can still be read
        // below.
        reply->deleteLater();
        stats_.latenciesMs.push_back(double(clock_.nsecsElapsed()) / 1e6);
        // Without an HTTP response the attribute is missing and converts to 0, so network errors
        // and timeouts fail the test for 200 as well.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        bool ok = status == 200;
        if (ok) {
            try {
                const rd::IncomingPacket packet = rd::decodePacket(reply->readAll());
                // Built from base_ rather than appended to url_, so a header that comes again
                // replaces the suffix instead of stacking a second one.
                for (const auto& h : packet.headers)
                    if (h.name == QLatin1String("AppendToGatewayUrl"))
                        url_ = base_ + h.value.toString();
                ok = packet.messages.size() == 1 &&
                     packet.messages.first().targetUri.endsWith(QLatin1String("/onResult"));
                // The ping's answer is where dsId_ is taken from; the remote calls that follow
                // send it back.
                if (ok && step_ == 0) {
                    const rd::Answer answer = rd::readAnswer(packet.messages.first().value, false);
                    dsId_ = answer.dsId;
                }
            } catch (const std::exception&) {
                ok = false;
            }
        }
        // The first failure ends this client's chain. It still counts as finished, otherwise the
        // event loop would wait for it forever.
        if (!ok) {
            ++stats_.errors;
            finish();
            return;
        }
        // With 10 searches, step 1 sends the sign-in, steps 2 to 11 send searches 0 to 9, and step
        // 12 finishes. With 0 searches the client finishes after the sign-in.
        ++step_;
        if (step_ == 1)
            send(remote(QStringLiteral("userService"), QStringLiteral("login"),
                        {login_, password_, QStringLiteral("fr"), true}));
        else if (step_ - 2 < searches_)
            send(search(step_ - 2));
        else
            finish();
    }

    void finish() {
        ++stats_.finishedClients;
        if (stats_.finishedClients == totalClients) QCoreApplication::quit();
    }

public:
    // Has to be set before the first start(), because finish() compares against it to find the
    // last client.
    static inline int totalClients = 0;

private:
    int index_;
    QString base_;
    QString url_;
    QString login_;
    QString password_;
    int searches_;
    Stats& stats_;
    QNetworkAccessManager nam_;
    QElapsedTimer clock_;
    QString dsId_;
    int counter_ = 0;
    int step_ = 0;
};

// Nearest rank on a sorted copy, hence the parameter by value. For 10 values and p = 90 the index
// is 0.9 * 9 + 0.5 = 8.6, cut to 8, the ninth smallest.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p / 100.0 * double(v.size() - 1) + 0.5));
    return v[i];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption urlOption(
        QStringLiteral("url"), QStringLiteral("The portal's endpoint URL."), QStringLiteral("URL"));
    const QCommandLineOption clientsOption(QStringLiteral("clients"),
                                           QStringLiteral("Concurrent clients."),
                                           QStringLiteral("N"), QStringLiteral("200"));
    const QCommandLineOption searchesOption(QStringLiteral("searches"),
                                            QStringLiteral("Searches per client."),
                                            QStringLiteral("N"), QStringLiteral("10"));
    const QCommandLineOption loginOption(QStringLiteral("login"), QStringLiteral("Demo user."),
                                         QStringLiteral("NAME"), QStringLiteral("demo.pella"));
    const QCommandLineOption passwordEnv(
        QStringLiteral("password-env"),
        QStringLiteral("Variable holding the demo user's password."), QStringLiteral("VAR"),
        QStringLiteral("NIMBI_LOAD_PASSWORD"));
    parser.addOptions({urlOption, clientsOption, searchesOption, loginOption, passwordEnv});
    parser.process(app);

    QTextStream out(stdout);
    const QString password =
        qEnvironmentVariable(parser.value(passwordEnv).toLocal8Bit().constData());
    if (!parser.isSet(urlOption) || password.isEmpty()) {
        out << "load: --url and the password variable are required\n";
        return 2;
    }
    const int clients = parser.value(clientsOption).toInt();
    const int searches = parser.value(searchesOption).toInt();
    Client::totalClients = clients;
    Stats stats;
    // Held by pointer because a QObject can be neither copied nor moved. Declared after stats, so
    // the clients go before the object they refer to.
    std::vector<std::unique_ptr<Client>> all;
    for (int i = 0; i < clients; ++i)
        all.push_back(std::make_unique<Client>(
            i, parser.value(urlOption), parser.value(loginOption), password, searches, stats));
    QElapsedTimer wall;
    wall.start();
    for (auto& c : all) c->start();
    // With no clients nobody would call quit(), and exec() would not return.
    if (clients > 0) app.exec();
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    const size_t requests = stats.latenciesMs.size();
    out << "clients " << clients << ", searches per client " << searches << '\n';
    out << "requests " << requests << " (ping + sign-in + searches), errors " << stats.errors
        << '\n';
    out << QStringLiteral("wall %1 s, throughput %2 requests/s")
               .arg(seconds, 0, 'f', 2)
               .arg(double(requests) / seconds, 0, 'f', 0)
        << '\n';
    out << QStringLiteral("latency ms: p50 %1, p90 %2, p99 %3, max %4")
               .arg(percentile(stats.latenciesMs, 50), 0, 'f', 1)
               .arg(percentile(stats.latenciesMs, 90), 0, 'f', 1)
               .arg(percentile(stats.latenciesMs, 99), 0, 'f', 1)
               .arg(percentile(stats.latenciesMs, 100), 0, 'f', 1)
        << '\n';
    // A full run makes searches + 2 requests per client: 200 clients with 10 searches give 2400.
    return stats.errors == 0 && requests == size_t(clients) * size_t(searches + 2) ? 0 : 1;
}
