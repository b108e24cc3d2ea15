/*
 * Checks the ways a ServiceConfiguration gets its fields: the static destination table, the
 * application settings, and an XML file read by path, file URL or HTTP. Fixtures are written to a
 * temporary directory or served by a small local server, and loadAndWait turns the signal-based
 * load into a plain true or false. The destination table and the page bridge are static, so init
 * and cleanup reset both around each test. Failure tests preset a field and expect it unchanged
 * afterwards.
 */
#include "framework/vorp/application/ServiceConfiguration.h"
#include "framework/vorp/util/HTTPUtil.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/AppSettings.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

using nimbi::framework::HTTPUtil;
using nimbi::framework::PageBridge;
using nimbi::framework::ServiceConfiguration;

namespace {

// Supplies the location used when a configuration names the local server. The port starts null,
// which means a page address without a port; any other expression gets a null answer.
class FakePage : public PageBridge {
public:
    QString protocol = QStringLiteral("https:");
    QString host = QStringLiteral("portal.example");
    QString port;
    QString evaluate(const QString& expression) override {
        if (expression == QLatin1String("window.location.protocol.toString")) return protocol;
        if (expression == QLatin1String("window.location.hostname.toString")) return host;
        if (expression == QLatin1String("window.location.port.toString")) return port;
        return QString();
    }
};

// Builds a configuration file in which two elements can be left out: a null polling value omits
// pollingEnabled, and withContext false omits context. An empty but non-null polling value would
// still write the element. Texts are inserted without escaping, so they must not contain XML
// special characters.
QByteArray configXml(const QString& host, const QString& polling = QStringLiteral("true"),
                     bool withContext = true) {
    QString xml =
        QStringLiteral("<config><channelid>ch-1</channelid><hostname>%1</hostname>").arg(host);
    if (withContext) xml += QStringLiteral("<context>velmar</context>");
    xml += QStringLiteral("<endpoint>messagebroker/amf</endpoint>");
    if (!polling.isNull())
        xml += QStringLiteral("<pollingEnabled>%1</pollingEnabled>").arg(polling);
    return (xml + QStringLiteral("</config>")).toUtf8();
}

// A one-page web server: answers every request with `status` and `body`.
class TinyHttpServer : public QTcpServer {
public:
    // Listens as soon as it is constructed and works from the event loop of the test's own thread,
    // so a request is answered only while the test waits, as loadAndWait does.
    TinyHttpServer(QByteArray status, QByteArray body)
        : m_status(std::move(status)), m_body(std::move(body)) {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting connections, so all of them
            // are taken.
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // An empty line ends the HTTP request header; nothing is sent before it has
                    // been seen.
                    if (!socket->readAll().contains("\r\n\r\n")) return;
                    // Content-Length counts the bytes of the UTF-8 body, not characters, so the
                    // client knows exactly where the body ends.
                    socket->write("HTTP/1.1 " + m_status + "\r\nContent-Type: text/xml\r\n" +
                                  "Content-Length: " + QByteArray::number(m_body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + m_body);
                    // Closes only after the pending bytes have been written, so the reply is not
                    // cut short.
                    socket->disconnectFromHost();
                });
                // Deletion is deferred because the socket is still emitting its own signal at this
                // point.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // With no port given, the system picks a free one, so several servers can run at once;
        // url() reads the number back and is meaningful only after this call.
        listen(QHostAddress::LocalHost);
    }
    QString url() const {
        return QStringLiteral("http://127.0.0.1:%1/remoteconfig.xml").arg(serverPort());
    }

private:
    QByteArray m_status;
    QByteArray m_body;
};

}  // namespace

class TestServiceConfiguration : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::shared_ptr<FakePage> page;

    QString writeFile(const QByteArray& content) {
        // Counts over the whole run, so each call gets its own file (remoteconfig-1.xml,
        // remoteconfig-2.xml and so on) and no test overwrites another's fixture.
        static int n = 0;
        const QString path = dir.filePath(QStringLiteral("remoteconfig-%1.xml").arg(++n));
        QFile file(path);
        // QVERIFY returns without a value and can't be used in a function that returns a string,
        // so a fixture that can't be written ends the run.
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the fixture");
        file.write(content);
        return path;
    }

    // Loads `address` and waits for the end of the load; true when it completed.
    static bool loadAndWait(ServiceConfiguration& config, const QString& address) {
        // Both spies are connected before the load starts, so an outcome reported at once is
        // counted too.
        QSignalSpy done(&config, &ServiceConfiguration::loadCompleted);
        QSignalSpy failed(&config, &ServiceConfiguration::loadFailed);
        config.loadOptions(address);
        // Runs the event loop until either signal arrives, for at most five seconds. A load that
        // reports neither outcome aborts the run instead of passing as a failed load.
        if (!QTest::qWaitFor([&] { return done.count() + failed.count() > 0; }, 5000))
            qFatal("the load never ended");
        return done.count() == 1;
    }

private slots:
    void init() {
        page = std::make_shared<FakePage>();
        HTTPUtil::setPageBridge(page);
        // Entries are never replaced once set, so a leftover from an earlier test would win over
        // the one a test sets.
        ServiceConfiguration::resetConfigurations();
    }
    void cleanup() {
        HTTPUtil::setPageBridge(nullptr);
        ServiceConfiguration::resetConfigurations();
    }

    void destinationTable() {
        QVERIFY(!ServiceConfiguration::getConfiguration(QStringLiteral("userService")));
        ServiceConfiguration::setConfiguration(QStringLiteral("userService"),
                                               QStringLiteral("http://a"), QStringLiteral("ctx"));
        ServiceConfiguration::setConfiguration(QStringLiteral("userService"),
                                               QStringLiteral("http://b"), QStringLiteral("other"));
        auto entry = ServiceConfiguration::getConfiguration(QStringLiteral("userService"));
        QVERIFY(entry);
        QCOMPARE(entry->hostName, QStringLiteral("http://a"));  // the first one wins
        // Neither the channel nor the endpoint was passed to setConfiguration, so these two are
        // the defaults.
        QCOMPARE(entry->channelId, QStringLiteral("my-amf"));
        QCOMPARE(entry->endPoint, QStringLiteral("messagebroker/amf"));

        // Asked before the "*" entry exists, to show that an unknown service has no configuration
        // of its own. Once "*" is set, the same question returns that entry.
        QVERIFY(!ServiceConfiguration::getConfiguration(QStringLiteral("mailService")));
        ServiceConfiguration::setConfiguration(QStringLiteral("*"), QStringLiteral("http://star"),
                                               QStringLiteral("s"), QStringLiteral("c"),
                                               QStringLiteral("e"));
        QCOMPARE(ServiceConfiguration::getConfiguration(QStringLiteral("mailService"))->hostName,
                 QStringLiteral("http://star"));

        ServiceConfiguration config;
        // Set beforehand to show that initFromConfiguration fills the four address fields and
        // leaves polling as it was.
        config.setPollingEnabled(true);
        config.initFromConfiguration(QStringLiteral("mailService"));
        QCOMPARE(config.hostname(), QStringLiteral("http://star"));
        QCOMPARE(config.context(), QStringLiteral("s"));
        QCOMPARE(config.channelId(), QStringLiteral("c"));
        QCOMPARE(config.endpoint(), QStringLiteral("e"));
        QVERIFY(config.pollingEnabled());
    }

    void fromSettings() {
        auto& settings = nimbi::runtime::AppSettings::instance();
        // The settings are a single shared instance, so old values are cleared first; a leftover
        // endpoint would make the first applySettings call succeed.
        settings.clear();
        settings.setValue(QStringLiteral("service"), QStringLiteral("host"),
                          QStringLiteral("https://portal.example"));
        settings.setValue(QStringLiteral("service"), QStringLiteral("context"),
                          QStringLiteral("velmar"));
        settings.setValue(QStringLiteral("service"), QStringLiteral("channelId"),
                          QStringLiteral("my-amf"));
        settings.setValue(QStringLiteral("service"), QStringLiteral("pollingEnabled"),
                          QStringLiteral("true"));
        ServiceConfiguration config;
        config.setEndpoint(QStringLiteral("kept/amf"));
        // The endpoint is missing: reported, and the field keeps its value.
        QVERIFY(!config.applySettings(settings));
        QCOMPARE(config.hostname(), QStringLiteral("https://portal.example"));
        QCOMPARE(config.context(), QStringLiteral("velmar"));
        QCOMPARE(config.channelId(), QStringLiteral("my-amf"));
        QCOMPARE(config.endpoint(), QStringLiteral("kept/amf"));
        QVERIFY(config.pollingEnabled());
        settings.setValue(QStringLiteral("service"), QStringLiteral("endpoint"),
                          QStringLiteral("messagebroker/amf"));
        QVERIFY(config.applySettings(settings));
        QCOMPARE(config.endpoint(), QStringLiteral("messagebroker/amf"));
        settings.clear();
    }

    void loadsFile_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("port");  // of the hosting page
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("context");
        QTest::addColumn<bool>("polling");
        QTest::newRow("plain host, polling on")
            << configXml(QStringLiteral("http://h:8400")) << QString()
            << QStringLiteral("http://h:8400") << QStringLiteral("velmar") << true;
        QTest::newRow("placeholder, page without port")
            << configXml(ServiceConfiguration::LOCAL_SERVER) << QString()
            << QStringLiteral("https://portal.example") << QStringLiteral("velmar") << true;
        QTest::newRow("placeholder, page with port")
            << configXml(ServiceConfiguration::LOCAL_SERVER) << QStringLiteral("8443")
            << QStringLiteral("https://portal.example:8443") << QStringLiteral("velmar") << true;
        // Only a host text equal to the whole placeholder is replaced; one extra slash keeps it as
        // written, even though the page has a port.
        QTest::newRow("near placeholder stays")
            << configXml(ServiceConfiguration::LOCAL_SERVER + QLatin1Char('/'))
            << QStringLiteral("8443") << ServiceConfiguration::LOCAL_SERVER + QLatin1Char('/')
            << QStringLiteral("velmar") << true;
        QTest::newRow("placeholder in another case stays")
            << configXml(QStringLiteral("HTTP://{server.name}:{server.port}")) << QString()
            << QStringLiteral("HTTP://{server.name}:{server.port}") << QStringLiteral("velmar")
            << true;
        QTest::newRow("polling false")
            << configXml(QStringLiteral("h"), QStringLiteral("false")) << QString()
            << QStringLiteral("h") << QStringLiteral("velmar") << false;
        // An absent pollingEnabled counts as false, and an absent context empties the field
        // instead of keeping the earlier value.
        QTest::newRow("polling missing, no context")
            << configXml(QStringLiteral("h"), QString(), false) << QString() << QStringLiteral("h")
            << QString() << false;
        // "True" with a capital does not switch polling on, so this row expects false. The spaces
        // around the host are kept.
        QTest::newRow("texts are not trimmed, root name is free")
            << QByteArray("<r><hostname> h </hostname><pollingEnabled>True</pollingEnabled></r>")
            << QString() << QStringLiteral(" h ") << QString() << false;
    }
    void loadsFile() {
        QFETCH(QByteArray, xml);
        QFETCH(QString, port);
        QFETCH(QString, host);
        QFETCH(QString, context);
        QFETCH(bool, polling);
        // Set before the load, since the placeholder is resolved from the page while loading.
        page->port = port;
        ServiceConfiguration config;
        // Both fields start with values the file must change: "before" has to give way even when
        // the file has no context, and polling starts as the opposite of the expected result, so
        // an untouched field can't pass.
        config.setContext(QStringLiteral("before"));
        config.setPollingEnabled(!polling);
        QVERIFY(loadAndWait(config, writeFile(xml)));
        QCOMPARE(config.hostname(), host);
        QCOMPARE(config.context(), context);
        QCOMPARE(config.pollingEnabled(), polling);
    }

    void loadByFileNameAndUrlDispatchesCompletion() {
        const QString path = writeFile(configXml(QStringLiteral("http://h")));
        QObject target;
        int completions = 0;
        // Counts the "complete" events that reach the dispatcher object, apart from the
        // loadCompleted signal.
        nimbi::events::EventDispatcher::addEventListener(
            &target, QStringLiteral("complete"), &target,
            [&](nimbi::events::Event&) { ++completions; });
        ServiceConfiguration config;
        config.setDispatcher(&target);
        config.setConfigFileName(path);
        QSignalSpy done(&config, &ServiceConfiguration::loadCompleted);
        config.load();
        // wait() reports only signals emitted after it has begun, so load() must return before the
        // load completes.
        QVERIFY(done.wait(5000));
        QCOMPARE(config.channelId(), QStringLiteral("ch-1"));
        QCOMPARE(config.endpoint(), QStringLiteral("messagebroker/amf"));
        QCOMPARE(completions, 1);

        ServiceConfiguration byUrl;
        // The same file given as a file URL must load as it does from a plain path.
        QVERIFY(loadAndWait(byUrl, QUrl::fromLocalFile(path).toString()));
        QCOMPARE(byUrl.hostname(), QStringLiteral("http://h"));
    }

    void loadsOverHttp() {
        TinyHttpServer server("200 OK", configXml(QStringLiteral("https://portal.example")));
        ServiceConfiguration config;
        QVERIFY(loadAndWait(config, server.url()));
        QCOMPARE(config.hostname(), QStringLiteral("https://portal.example"));
        QCOMPARE(config.channelId(), QStringLiteral("ch-1"));

        // An HTTP error status counts as a failed load whatever the body holds, and the host set
        // beforehand stays.
        TinyHttpServer missing("404 Not Found", "<html>gone</html>");
        ServiceConfiguration kept;
        kept.setHostname(QStringLiteral("http://kept"));
        QVERIFY(!loadAndWait(kept, missing.url()));
        QCOMPARE(kept.hostname(), QStringLiteral("http://kept"));
    }

    void failuresKeepTheFields_data() {
        QTest::addColumn<QString>("address");
        // Only the start of the message is compared, because the text after it can vary with the
        // cause.
        QTest::addColumn<QString>("messageStart");
        QTest::newRow("missing file") << QStringLiteral("no-such-dir/remoteconfig.xml")
                                      << QStringLiteral(
                                             "There was a problem with the loading of config.xml "
                                             "file [IOErrorEvent");
        // "broken" and "empty" are not paths but keys, which the test function swaps for files it
        // writes itself.
        QTest::newRow("not well-formed") << QStringLiteral("broken")
                                         << QStringLiteral(
                                                "The service configuration is not "
                                                "well-formed XML");
        QTest::newRow("empty file") << QStringLiteral("empty")
                                    << QStringLiteral(
                                           "The service configuration is not "
                                           "well-formed XML");
    }
    void failuresKeepTheFields() {
        QFETCH(QString, address);
        QFETCH(QString, messageStart);
        if (address == QLatin1String("broken"))
            address = writeFile("<config><hostname>http://evil</hostname><context>");
        else if (address == QLatin1String("empty"))
            address = writeFile("");
        QObject target;
        int completions = 0;
        nimbi::events::EventDispatcher::addEventListener(
            &target, QStringLiteral("complete"), &target,
            [&](nimbi::events::Event&) { ++completions; });
        ServiceConfiguration config;
        config.setDispatcher(&target);
        config.setHostname(QStringLiteral("http://kept"));
        // loadAndWait keeps its own spies local, so this one is needed to read the failure message
        // afterwards.
        QSignalSpy failed(&config, &ServiceConfiguration::loadFailed);
        QVERIFY(!loadAndWait(config, address));
        QCOMPARE(failed.count(), 1);
        QVERIFY2(failed.at(0).at(0).toString().startsWith(messageStart),
                 qPrintable(failed.at(0).at(0).toString()));
        QCOMPARE(config.hostname(), QStringLiteral("http://kept"));
        // A failed load must not dispatch "complete", or listeners would go on with a
        // configuration that was never read.
        QCOMPARE(completions, 0);
    }
};

QTEST_GUILESS_MAIN(TestServiceConfiguration)
#include "tst_ServiceConfiguration.moc"
