/*
 * Checks the translated texts: that the key table, the compiled texts and the .ts sources agree,
 * that placeholders are filled properly, and that the locale chain picks the right text. The tests
 * share one ResourceManager instance, so the chain is reset before each of them. The last test
 * switches the locale under a live QML object and reads its bindings again.
 */
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>

#include "platform/i18n/ResourceKeys.h"
#include "platform/i18n/ResourceManager.h"

using nimbi::i18n::ResourceManager;

namespace {

// Collects the distinct placeholder numbers, so order and repetition don't count: "{1} of {0}{0}"
// gives the set 0 and 1.
QSet<int> placeholdersOf(const QString& text) {
    static const QRegularExpression re(QStringLiteral("\\{(\\d+)\\}"));
    QSet<int> found;
    for (auto it = re.globalMatch(text); it.hasNext();) found.insert(it.next().captured(1).toInt());
    return found;
}

// The ids of one .ts file, and whether any message is left unfinished.
QStringList idsInTsFile(const QString& path, bool* unfinished) {
    QFile file(path);
    // A file that can't be opened gives an empty list, which the caller treats as a failure.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList ids;
    QXmlStreamReader xml(&file);
    // atEnd() also turns true on an XML error, so a malformed file ends the loop with the ids read
    // so far.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"message")
            ids.append(xml.attributes().value(QLatin1String("id")).toString());
        // The flag is only ever raised here, so the caller has to set it to false first.
        if (xml.name() == u"translation" &&
            xml.attributes().value(QLatin1String("type")) == u"unfinished")
            *unfinished = true;
    }
    return ids;
}

}  // namespace

class TestResourceManager : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before each test function and each data row. An empty chain leaves just the
    // fallback, en_US.
    void init() { ResourceManager::getInstance()->setLocaleChain({}); }

    // Every key of the key table has a text in every locale, with exactly the
    // placeholders its callers fill; no .ts file holds a key the table lacks.
    void everyKeyInEveryLocale() {
        auto* rm = ResourceManager::getInstance();
        QStringList tableKeys;
        for (const auto& k : nimbi::i18n::resourceKeys())
            tableKeys.append(QString::fromLatin1(k.key));
        // A set drops duplicates, so equal sizes mean that no key stands in the table twice.
        QCOMPARE(QSet<QString>(tableKeys.begin(), tableKeys.end()).size(), tableKeys.size());

        for (const QString& locale : ResourceManager::locales()) {
            for (const auto& k : nimbi::i18n::resourceKeys()) {
                const QString text = rm->textIn(locale, QString::fromLatin1(k.key));
                QVERIFY2(!text.isEmpty(), qPrintable(locale + u' ' + QString::fromLatin1(k.key)));
                // A key with parameterCount 2 must use exactly {0} and {1}. A translation that
                // drops one or adds {2} fails, and with 0 parameters no placeholder may appear.
                QSet<int> expected;
                for (int i = 0; i < k.parameterCount; ++i) expected.insert(i);
                QVERIFY2(placeholdersOf(text) == expected,
                         qPrintable(locale + u' ' + QString::fromLatin1(k.key) + u' ' + text));
            }
            // The sources are found through an environment variable. If it isn't set, the path
            // points to no such file, the id list stays empty and the check below fails with the
            // path.
            const QString ts = qEnvironmentVariable("NIMBI_SOURCE_DIR") +
                               QStringLiteral("/translations/nimbi_%1.ts").arg(locale);
            bool unfinished = false;
            const QStringList ids = idsInTsFile(ts, &unfinished);
            QVERIFY2(!ids.isEmpty(), qPrintable(ts));
            QVERIFY2(!unfinished, qPrintable(ts));
            // The opposite direction of the loop above: that one finds keys without a text, this
            // one texts without a key.
            for (const QString& id : ids)
                QVERIFY2(tableKeys.contains(id), qPrintable(ts + u' ' + id));
        }
        // Spaces that the wording relies on survive compilation.
        QCOMPARE(rm->textIn(QStringLiteral("en_US"), QStringLiteral("ERROR_HTTP_CODE")),
                 QStringLiteral("HTTP code: "));
        QCOMPARE(rm->textIn(QStringLiteral("fr_FR"), QStringLiteral("COMMON_COLON")),
                 QStringLiteral(" :"));
    }

    void fill_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in order") << "{0}, {1} le {2}" << QStringList{"a", "b", "c"} << "a, b le c";
        QTest::newRow("out of order") << "{1} then {0}" << QStringList{"a", "b"} << "b then a";
        QTest::newRow("repeated") << "{0}{0}" << QStringList{"x"} << "xx";
        // With an empty list the text comes back as it is, and when there are too few parameters
        // the unfilled placeholders stay visible.
        QTest::newRow("no parameters") << "keep {0}" << QStringList{} << "keep {0}";
        QTest::newRow("too few") << "{0} {1}" << QStringList{"a"} << "a {1}";
        // The text is filled in one pass: the value "{1}" put in for {0} is not itself replaced by
        // "b".
        QTest::newRow("parameter not refilled") << "{0} {1}" << QStringList{"{1}", "b"} << "{1} b";
        QTest::newRow("not a placeholder") << "{x} {} {0" << QStringList{"a"} << "{x} {} {0";
    }
    void fill() {
        QFETCH(QString, text);
        QFETCH(QStringList, parameters);
        QFETCH(QString, expected);
        QCOMPARE(ResourceManager::fill(text, parameters), expected);
    }

    void chainEndsWithFallback() {
        auto* rm = ResourceManager::getInstance();
        QCOMPARE(rm->localeChain(), QStringList{"en_US"});
        QSignalSpy changed(rm, &ResourceManager::localeChainChanged);
        rm->setLocaleChain({"fr_FR"});
        QCOMPARE(rm->localeChain(), (QStringList{"fr_FR", "en_US"}));
        QCOMPARE(changed.size(), 1);
        // setLocale leads to the same chain, fr_FR then en_US, so no second signal is sent.
        rm->setLocale(QStringLiteral("fr_FR"));
        QCOMPARE(changed.size(), 1);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no locale \"de_DE\""));
        // de_DE is dropped with a warning, and en_US moves behind it_IT although it was listed
        // first: the fallback stands last and appears once.
        rm->setLocaleChain({"de_DE", "en_US", "it_IT"});
        QCOMPARE(rm->localeChain(), (QStringList{"it_IT", "en_US"}));
    }

    // One switch has to reach both ways of looking up a text: the manager's own getString and Qt's
    // qtTrId.
    void textsFollowTheChain() {
        auto* rm = ResourceManager::getInstance();
        rm->setLocale(QStringLiteral("es_ES"));
        QCOMPARE(rm->getString("EXPE_RESULTS_TITLE", {"12"}), QStringLiteral("12 resultados"));
        QCOMPARE(qtTrId("HOME_TITLE"), QStringLiteral("Inicio"));
        rm->setLocale(QStringLiteral("fr_FR"));
        QCOMPARE(rm->getString("INFO_DESTI_PID_LIBELLE_SMS", {"Acme", "R42", "03/03"}),
                 QStringLiteral("Avis d’expédition par SMS : envoi de Acme, récépissé n° R42, "
                                "parti le 03/03"));
        QCOMPARE(qtTrId("HOME_TITLE"), QStringLiteral("Accueil"));
    }

    void missingKeyIsVisible() {
        auto* rm = ResourceManager::getInstance();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no text for key \"NO_SUCH_KEY\""));
        // A missing key gives a marked text instead of an empty one, so the gap shows on screen.
        QCOMPARE(rm->getString("NO_SUCH_KEY"), QStringLiteral("!NO_SUCH_KEY!"));
        QVERIFY(!rm->hasString("ERROR_no such server message"));
        QVERIFY(rm->hasString("ERROR_UNKNOWN"));
    }

    void localeForLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::newRow("fr") << "fr"
                            << "fr_FR";
        QTest::newRow("it") << "it"
                            << "it_IT";
        QTest::newRow("es") << "es"
                            << "es_ES";
        QTest::newRow("en") << "en"
                            << "en_US";
        // An unknown language and an empty one both end at the fallback locale.
        QTest::newRow("de") << "de"
                            << "en_US";
        QTest::newRow("empty") << ""
                               << "en_US";
    }
    void localeForLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QCOMPARE(ResourceManager::localeForLanguage(language), locale);
    }

    // A switch reaches QML bindings of both kinds: qsTrId and getString with parameters.
    void switchReachesQmlBindings() {
        // Has to come before the component is loaded, because the inline QML imports Nimbi.I18n.
        ResourceManager::registerQmlTypes();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The binding for filled reads ResourceManager.locale first and drops the value through
        // the comma operator. A method call alone tells the engine nothing about the locale; this
        // read makes the binding run again on a switch. Reading count does the same for the
        // number.
        component.setData(R"(
            import QtQml
            import Nimbi.I18n
            QtObject {
                property int count: 3
                property string plain: qsTrId("HOME_MY_EXPEDITIONS")
                property string filled: ResourceManager.locale,
                    ResourceManager.getString("EXPE_HOME_TITLE", [count])
            })",
                          QUrl());
        std::unique_ptr<QObject> obj(component.create());
        QVERIFY2(obj, qPrintable(component.errorString()));
        QCOMPARE(obj->property("plain").toString(), QStringLiteral("My shipments"));
        QCOMPARE(obj->property("filled").toString(), QStringLiteral("My shipments (3)"));

        // The object isn't created again, so the new texts below can come only from bindings that
        // were re-evaluated.
        ResourceManager::getInstance()->setLocale(QStringLiteral("it_IT"));
        QCOMPARE(obj->property("plain").toString(), QStringLiteral("Le mie spedizioni"));
        QCOMPARE(obj->property("filled").toString(), QStringLiteral("Le mie spedizioni (3)"));
        // A changed parameter refreshes the text too, and the locale chosen above still applies.
        obj->setProperty("count", 5);
        QCOMPARE(obj->property("filled").toString(), QStringLiteral("Le mie spedizioni (5)"));
    }
};

QTEST_MAIN(TestResourceManager)
#include "tst_ResourceManager.moc"
