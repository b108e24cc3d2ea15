/*
 * Checks how HTTPUtil builds URLs and looks up query parameters, with a fake hosting page in place
 * of a browser. Before each test function or data row, init hands a new FakePage to the static
 * setPageBridge; tests that need a location fill it through setLocation and then call the static
 * HTTPUtil functions. The bridge is shared state, so cleanup takes it out again before the next
 * test.
 */
#include "framework/vorp/util/HTTPUtil.h"

#include <QHash>
#include <QtTest>

using nimbi::framework::HTTPUtil;
using nimbi::framework::PageBridge;

namespace {

// A hosting page whose location answers are given by the test.
class FakePage : public PageBridge {
public:
    // Keyed by the exact expression text; an expression with no entry yields a null QString, which
    // stands for no answer.
    QHash<QString, QString> answers;
    QString evaluate(const QString& expression) override { return answers.value(expression); }
};

}  // namespace

class TestHTTPUtil : public QObject {
    Q_OBJECT

    std::shared_ptr<FakePage> page;

    void setLocation(const QString& protocol, const QString& host, const QString& port,
                     const QString& search = QString()) {
        // Replaces the whole map, so no answer from an earlier call in the same test survives.
        page->answers = {{"window.location.protocol.toString", protocol},
                         {"window.location.hostname.toString", host},
                         {"window.location.port.toString", port},
                         {"window.location.search.toString", search}};
    }

private slots:
    void init() {
        page = std::make_shared<FakePage>();
        HTTPUtil::setPageBridge(page);
    }
    void cleanup() { HTTPUtil::setPageBridge(nullptr); }

    void defaultBridgeAnswersNone() {
        // init has already installed a FakePage, so it must be removed here to reach the default
        // behaviour.
        HTTPUtil::setPageBridge(nullptr);
        QVERIFY(HTTPUtil::getHostName().isNull());
        QVERIFY(HTTPUtil::getUrl().isNull());
        QVERIFY(HTTPUtil::getParameterValue(QStringLiteral("a")).isNull());
    }

    void fullUrlPath() {
        setLocation(QStringLiteral("https:"), QStringLiteral("portal.example"), QString());
        QCOMPARE(HTTPUtil::fullUrlPath(), QStringLiteral("https://portal.example/qarweb/"));
        setLocation(QStringLiteral("http:"), QStringLiteral("h"), QStringLiteral(""));
        QCOMPARE(HTTPUtil::fullUrlPath(QStringLiteral("x.do")),
                 QStringLiteral("http://h/qarweb/x.do"));
        setLocation(QStringLiteral("http:"), QStringLiteral("h"), QStringLiteral("8080"));
        QCOMPARE(HTTPUtil::fullUrlPath(QStringLiteral("x.do")),
                 QStringLiteral("http://h:8080/qarweb/x.do"));
    }

    void parameterValue_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");  // null: none
        const QString ab = QStringLiteral("?a=1&b=2");
        QTest::newRow("first item") << ab << QStringLiteral("a") << QStringLiteral("1");
        QTest::newRow("later item") << ab << QStringLiteral("b") << QStringLiteral("2");
        QTest::newRow("absent name") << ab << QStringLiteral("c") << QString();
        // "userid=7" contains "id=7", so a plain substring search would wrongly return 7 here.
        QTest::newRow("name inside another name")
            << QStringLiteral("?userid=7") << QStringLiteral("id") << QString();
        QTest::newRow("first of two wins")
            << QStringLiteral("?a=1&a=2") << QStringLiteral("a") << QStringLiteral("1");
        QTest::newRow("empty value")
            << QStringLiteral("?a=&b=2") << QStringLiteral("a") << QStringLiteral("");
        QTest::newRow("not decoded")
            << QStringLiteral("?q=a%20b") << QStringLiteral("q") << QStringLiteral("a%20b");
        QTest::newRow("no query") << QString() << QStringLiteral("a") << QString();
    }
    void parameterValue() {
        QFETCH(QString, search);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        setLocation(QStringLiteral("http:"), QStringLiteral("h"), QString(), search);
        const QString got = HTTPUtil::getParameterValue(name);
        QCOMPARE(got, expected);
        // QString compares null and empty as equal, so this second check is what tells "?a="
        // (empty value) from an absent name (null).
        QCOMPARE(got.isNull(), expected.isNull());
    }
};

QTEST_GUILESS_MAIN(TestHTTPUtil)
#include "tst_HTTPUtil.moc"
