/*
 * Builds faults of two kinds, one with a channel event as its root cause and one with a decoded
 * server object, and compares the text ErrorManager gives for them with entries of the en_US
 * bundle. The wording cases are table driven: wording_data fills the rows and wording runs once
 * for each. Two further tests cover other shapes of the root cause and the masking of session ids.
 * The rows look their expected texts up while they are built, so the locale has to be set before,
 * in initTestCase.
 */
#include <QTest>

#include "domain/model/user/Credentials.h"
#include "platform/amf/Value.h"
#include "platform/i18n/ResourceManager.h"
#include "shell/nimbiutils/ErrorManager.h"

using nimbi::i18n::ResourceManager;
using nimbi::remoting::ChannelFaultEvent;
using nimbi::remoting::Fault;
using nimbi::shell::ErrorManager;

namespace {

// Expected texts come from the bundle by key instead of being written out, so rewording an entry
// there needs no change in the rows.
QString t(const char* key) {
    return ResourceManager::getInstance()->getString(QString::fromLatin1(key));
}

Fault channelFault(const QString& code, const QString& detail) {
    ChannelFaultEvent event;
    event.faultCode = code;
    event.faultString = QStringLiteral("error");
    event.faultDetail = detail;
    Fault fault;
    fault.faultCode = code;
    fault.faultDetail = QStringLiteral("outer detail http://outer.example/x");
    fault.rootCause = QVariant::fromValue(event);
    return fault;
}

// The server's exception object, as the decoder hands out an unregistered
// typed object.
Fault serverFault(const QVariantMap& members) {
    auto object = nimbi::amf::ObjectPtr::create(QStringLiteral("java.lang.Exception"));
    for (auto it = members.cbegin(); it != members.cend(); ++it)
        object->insert(it.key(), it.value());
    Fault fault;
    fault.faultCode = QStringLiteral("Server.Processing");
    fault.rootCause = QVariant::fromValue(object);
    return fault;
}

}  // namespace

class TestErrorManager : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ResourceManager::getInstance()->setLocale(QStringLiteral("en_US")); }

    void wording_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("detailed");
        QTest::addColumn<QString>("expected");

        // The line break belongs to the first line even when nothing follows it, as the rows
        // without address and status show.
        const QString connect = t("ERROR_UNABLE_TO_CONNECT") + u'\n';
        // The status precedes the address in the detail but follows it in the text, after a blank
        // line.
        QTest::newRow("call failed: address without its quote, then the status")
            << channelFault(QStringLiteral("Channel.Call.Failed"),
                            QStringLiteral("NetConnection.Call.Failed: HTTP: Status 502: url: "
                                           "'http://portal.example/velmar/messagebroker/amf'"))
            << true
            << connect + QStringLiteral("http://portal.example/velmar/messagebroker/amf") +
                   QStringLiteral("\n\n") + t("ERROR_HTTP_CODE") + QStringLiteral("502");
        QTest::newRow("no address, no status")
            << channelFault(QStringLiteral("Channel.Connect.Failed"), QStringLiteral("nothing"))
            << true << connect;
        QTest::newRow("missing detail")
            << channelFault(QStringLiteral("NetConnection.Call.Failed"), QString()) << true
            << connect;
        // With no path after the host, the address runs on through the blanks and ends at the line
        // break, so "next line" is left out.
        QTest::newRow("host only: the rest of the line belongs to it")
            << channelFault(QStringLiteral("Channel.Connect.Failed"),
                            QStringLiteral("at ftp://host.example and more\nnext line"))
            << true << connect + QStringLiteral("ftp://host.example and more");
        // Without an address the separator stays: the first line's break plus "\n\n" put three
        // line breaks before the status text. Of 404 and 500 the first found is taken.
        QTest::newRow("status on a later line, first of two")
            << channelFault(QStringLiteral("Channel.Connect.Failed"),
                            QStringLiteral("first\nHTTP: Status 404\nHTTP: Status 500"))
            << true
            << connect + QStringLiteral("\n\n") + t("ERROR_HTTP_CODE") + QStringLiteral("404");
        QTest::newRow("secure scheme is not an address, lower case status is not a status")
            << channelFault(QStringLiteral("Channel.Connect.Failed"),
                            QStringLiteral("https://secure.example/amf http: status 503"))
            << true << connect;
        // In the short form neither the address nor the status is added, although the detail holds
        // both.
        QTest::newRow("short connection text")
            << channelFault(QStringLiteral("Channel.Call.Failed"),
                            QStringLiteral("HTTP: Status 502 http://x.example/"))
            << false << t("ERROR_SIMPLE_SERVER");
        // The result is an empty string, not ERROR_UNKNOWN, so a caller that shows it needs a
        // fallback of its own.
        QTest::newRow("other channel code: empty, never falls through")
            << channelFault(QStringLiteral("Channel.Security.Error"),
                            QStringLiteral("HTTP: Status 502 http://x.example/"))
            << true << QString();

        // The member's value is null here and 1 in a later row: its presence alone makes a
        // database fault.
        const QVariantMap sql{{QStringLiteral("SQLException"), QVariant::fromValue(nullptr)},
                              {QStringLiteral("localizedMessage"), QStringLiteral("ORA-00942")}};
        QTest::newRow("database fault with message")
            << serverFault(sql) << true
            << t("ERROR_SQL_EXCEPTION") + t("COMMON_COLON") + QStringLiteral("\nORA-00942");
        // Without a message the colon and the line break are dropped too.
        QTest::newRow("database fault without message")
            << serverFault({{QStringLiteral("SQLException"), 1}}) << true
            << t("ERROR_SQL_EXCEPTION");
        QTest::newRow("short database text") << serverFault(sql) << false << t("ERROR_SIMPLE_DB");
        // A message the bundle knows is swapped for its entry, here LOGIN_FAILED for
        // ERROR_LOGIN_FAILED.
        QTest::newRow("known server message")
            << serverFault({{QStringLiteral("localizedMessage"), QStringLiteral("LOGIN_FAILED")}})
            << true << t("ERROR_LOGIN_FAILED");
        QTest::newRow("unknown server message as it came")
            << serverFault({{QStringLiteral("localizedMessage"), QStringLiteral("Quota exceeded")}})
            << true << QStringLiteral("Quota exceeded");
        QTest::newRow("no root cause") << Fault{} << true << t("ERROR_UNKNOWN");
        // The "message" member does not count as a text to show; localizedMessage does.
        QTest::newRow("root cause without the members")
            << serverFault({{QStringLiteral("message"), QStringLiteral("x")}}) << true
            << t("ERROR_UNKNOWN");
    }
    void wording() {
        QFETCH(Fault, fault);
        QFETCH(bool, detailed);
        QFETCH(QString, expected);
        QCOMPARE(ErrorManager::getUnderstandableErrorMessage(fault, detailed), expected);
    }

    // The members are found on a map and on a record as well.
    void otherShapesOfTheServerObject() {
        Fault fault;
        fault.rootCause = QVariantMap{{QStringLiteral("localizedMessage"), QStringLiteral("m")}};
        QCOMPARE(ErrorManager::getUnderstandableErrorMessage(fault), QStringLiteral("m"));
        auto record = QSharedPointer<QObject>(new nimbi::domain::Credentials);
        // setProperty adds a dynamic property when the class declares none, so the member has to
        // be read through Qt's property system.
        record->setProperty("localizedMessage", QStringLiteral("from a record"));
        fault.rootCause = QVariant::fromValue(record);
        QCOMPARE(ErrorManager::getUnderstandableErrorMessage(fault),
                 QStringLiteral("from a record"));
    }

    // A session id never reaches the screen; the fault keeps it for the rules
    // that read faults.
    void sessionIdsAreMasked() {
        const QString raw = QStringLiteral(
            "NetConnection.Call.Failed: HTTP: Status 502: url: "
            "'http://portal.example/velmar/messagebroker/amf;jsessionid=A1B2C3.node1'");
        const Fault fault = channelFault(QStringLiteral("Channel.Call.Failed"), raw);
        const QString shown = ErrorManager::getUnderstandableErrorMessage(fault);
        QVERIFY(!shown.contains(QStringLiteral("A1B2C3")));
        QVERIFY(shown.contains(QStringLiteral("amf;jsessionid=***")));
        QVERIFY(!shown.contains(QLatin1Char('\'')));
        // The mask is applied to the text, not to the event, whose detail still holds the id.
        QCOMPARE(fault.channelFault().faultDetail, raw);

        // The marker is found in upper case too and keeps its spelling; the id ends at the blank.
        const Fault server = serverFault(
            {{QStringLiteral("localizedMessage"), QStringLiteral("bad ;JSESSIONID=xyz99 here")}});
        QCOMPARE(ErrorManager::getUnderstandableErrorMessage(server),
                 QStringLiteral("bad ;JSESSIONID=*** here"));
        // An id also ends at "?", so the query after it survives, and the second id is masked as
        // well.
        QCOMPARE(ErrorManager::maskSessionIds(QStringLiteral("a;jsessionid=1?b=2;jsessionid=3")),
                 QStringLiteral("a;jsessionid=***?b=2;jsessionid=***"));
    }
};

QTEST_GUILESS_MAIN(TestErrorManager)
#include "tst_ErrorManager.moc"
