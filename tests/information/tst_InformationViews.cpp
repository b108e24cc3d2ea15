// The information screens' rows and the anomaly detail in a scene: what a
// notice row and a news row show for each kind of item and after reuse, the
// news filter at work, and the anomaly detail's texts, map address and back
// events; the consignee notices' bar and panel in step through the model.

#include "support/SceneHelpers.h"

#include "components/ComponentsModule.h"
#include "domain/model/Expedition.h"
#include "domain/model/InformationDestinataire.h"
#include "domain/model/InformationReseau.h"
#include "information/views/InformationModule.h"
#include "platform/events/EventDispatcher.h"
#include "platform/i18n/ResourceManager.h"
#include "platform/runtime/AppSettings.h"
#include "platform/runtime/Platform.h"
#include "platform/runtime/SystemServices.h"
#include "platform/ui/ButtonBarHost.h"
#include "platform/ui/Callout.h"

#include <QTcpServer>
#include <QUrlQuery>

#include "information/views/InfoFormat.h"
#include "platform/ui/Stage.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"

using namespace nimbi;
using domain::Expedition;
using domain::InformationDestinataire;
using domain::InformationReseau;

namespace {

// What the app asked the system to open.
struct Opener : runtime::SystemServices {
    // Addresses in the order they were asked for, so a test can check both how often and with what
    // the map was opened.
    QList<QUrl> opened;
    // Records the address and reports success without starting anything outside the test.
    bool openUrl(const QUrl& url) override {
        opened << url;
        return true;
    }
};

// Both rows start without data; the tests set it from C++. The listener sits on the root item, so
// an entry in the log also shows that the event climbed up from the row. The log is reassigned
// through concat because changing the array in place would not signal a property change.
const QByteArray ROWS = R"(
import QtQuick
import Nimbi.Events
import Nimbi.Information
Item {
    id: app
    property var log: []
    Component.onCompleted: EventFlow.addEventListener(app, "INFO_DESTI_ITEM_CLICK",
        (e) => app.log = app.log.concat([e.field("infoDesti")]))
    Column {
        width: 480
        InfoDestiItemRenderer { objectName: "notice"; width: 480 }
        InfoReseauItemRenderer { objectName: "news"; width: 480 }
    }
})";

// A tab's screen stack under an application object that logs the back events.
const QByteArray NAVIGATION = R"(
import QtQuick
import Nimbi.Events
import Nimbi.Platform.Ui
import Nimbi.Information
Item {
    id: app
    property var log: []
    property alias nav: navigator
    Component.onCompleted: EventFlow.addEventListener(app, "backFromSearchExpe",
        (e) => app.log = app.log.concat(["back"]))
    Component { id: screen; InfoAnomalie {} }
    property Component anomaly: screen
    ViewNavigator { id: navigator; anchors.fill: parent }
})";

// Builds a notice whose sent flag lands in the status field of its channel: "OK" or "KO" for SMS,
// "S" or "E" for anything else, an empty channel included. The rows receive a raw pointer to the
// notice, so the caller has to hold the shared pointer for as long as the row shows it.
QSharedPointer<InformationDestinataire> notice(const QString& code, const QString& channel,
                                               bool sent) {
    auto n = QSharedPointer<InformationDestinataire>::create();
    n->setTypeNotification(code);
    n->setTypeEnvoi(channel);
    n->setNomClientDepart(QStringLiteral("AUBRAC"));
    n->setRecepisse(QStringLiteral("41000137"));
    n->setDate(QDateTime(QDate(2026, 3, 4), QTime(7, 30)));
    n->setDateDepart(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    // The leading blank is deliberate test data: the row is expected to show the address with it,
    // untrimmed.
    n->setAdresseMail(QStringLiteral(" contact@client.example"));
    // The channel is trimmed for this choice but stored as given, so " S " gets an SMS status
    // while the row still has to cope with the blanks.
    const bool sms = channel.trimmed() == QLatin1String("S");
    if (sms)
        n->setSmsStatut(sent ? QStringLiteral("OK") : QStringLiteral("KO"));
    else
        n->setEmailStatut(sent ? QStringLiteral("S") : QStringLiteral("E"));
    return n;
}

// Finds a child by its objectName, at any depth, and reads its text property. The name must exist
// in the row.
QString text(QQuickItem* row, const char* name) {
    return row->findChild<QQuickItem*>(QString::fromLatin1(name))->property("text").toString();
}

}  // namespace

// Loads small QML scenes, feeds them records from C++ and reads back what the items show: texts,
// colours, sizes, visibility and icons. Clicks are sent through the scene, and their effect is
// read from the root's event log, from the recorded addresses or from a stub model. Density, map
// host and system services are process-wide, so a test sets them before it loads the scene that
// depends on them.
class TstInformationViews : public QObject {
    Q_OBJECT

    static QString text_(const char* key, const QStringList& params = {}) {
        // Looks up an expected text in the same resources the rows use, so the tests check which
        // key and parameters a row picks rather than the wording.
        return i18n::ResourceManager::getInstance()->getString(QString::fromLatin1(key), params);
    }

private slots:
    void initTestCase() {
        // The scenes import Nimbi.Information, so its types have to be registered before the first
        // scene loads.
        information::registerQmlTypes();
        // The data tables resolve their texts as they are built, so the locale has to be set
        // before any of them runs.
        i18n::ResourceManager::getInstance()->setLocale(QStringLiteral("en_US"));
    }
    // Runs after each test function and each data row, also when one fails, so a density set by
    // one does not reach the next.
    void cleanup() { runtime::Platform::instance().clearOverrides(); }

    // Each kind of notice, drawn in one reused row: the previous notice leaves
    // nothing behind.
    void noticeRow_data() {
        // The table holds shared pointers, which keep the notices alive while the rows point at
        // them.
        QTest::addColumn<QSharedPointer<InformationDestinataire>>("item");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("sep");
        QTest::addColumn<QString>("icon");
        // Parameters of the sentence in order: client, receipt number, departure date. The date is
        // the departure on 1 March, not the notice's own date of 4 March, which goes into the date
        // label.
        const QStringList three{QStringLiteral("AUBRAC"), QStringLiteral("41000137"),
                                QStringLiteral("01/03/2026")};
        // For a notice that was not sent, the date label carries the remark after the date.
        const QString nonSent =
            QStringLiteral("04/03/2026 07:30 - ") + text_("INFO_DESTI_NON_SENT");
        // A notice that went out hides the e-mail address, although the record has one.
        QTest::newRow("e-mail sent")
            << notice("PID", "E", true) << text_("INFO_DESTI_PID_LIBELLE_EMAIL", three)
            << "04/03/2026 07:30"
            << ""
            << "#199300"
            << "icon_valid";
        // The record has an e-mail address here too, but on the SMS channel the row leaves it out
        // even when sending failed.
        QTest::newRow("sms not sent") << notice("POR", "S", false)
                                      << text_("INFO_DESTI_POR_LIBELLE_SMS", three) << nonSent << ""
                                      << "#bd1717"
                                      << "icon_ano_exclamation";
        QTest::newRow("e-mail not sent shows the address")
            << notice("POD", "E", false) << text_("INFO_DESTI_POD_LIBELLE_EMAIL", three) << nonSent
            << " contact@client.example"
            << "#bd1717"
            << "icon_ano_exclamation";
        // The blanks are ignored on both values: " POD " and " S " lead to the same sentence key
        // as "POD" and "S".
        QTest::newRow("blanks around code and channel")
            << notice(" POD ", " S ", true) << text_("INFO_DESTI_POD_LIBELLE_SMS", three)
            << "04/03/2026 07:30"
            << ""
            << "#199300"
            << "icon_valid";
        QTest::newRow("DAR takes the name alone")
            << notice("DAR", "E", true) << text_("INFO_DESTI_DAR_LIBELLE_EMAIL", {"AUBRAC"})
            << "04/03/2026 07:30"
            << ""
            << "#199300"
            << "icon_valid";
        QTest::newRow("empty channel: e-mail sentence, no address")
            << notice("DAN", "", false) << text_("INFO_DESTI_DAN_LIBELLE_EMAIL", {"AUBRAC"})
            << nonSent << ""
            << "#bd1717"
            << "icon_ano_exclamation";
        // Codes are matched by exact case. An unknown one empties the sentence, while date, colour
        // and icon are still drawn.
        QTest::newRow("code in lower case: no sentence") << notice("pid", "E", true) << ""
                                                         << "04/03/2026 07:30"
                                                         << ""
                                                         << "#199300"
                                                         << "icon_valid";
        // The departure date stays in the parameter list as an empty text, so the sentence still
        // gets three parameters.
        auto undated = notice("PID", "S", true);
        undated->setDate({});
        undated->setDateDepart({});
        QTest::newRow("missing dates are empty texts")
            << undated << text_("INFO_DESTI_PID_LIBELLE_SMS", {"AUBRAC", "41000137", ""}) << ""
            << ""
            << "#199300"
            << "icon_valid";
        // The colour has eight digits because the alpha counts here: without a notice the
        // separator is fully transparent.
        QTest::newRow("no notice")
            << QSharedPointer<InformationDestinataire>() << text_("INFO_NO_DATA") << ""
            << ""
            << "#00000000"
            << "";
    }
    void noticeRow() {
        QFETCH(QSharedPointer<InformationDestinataire>, item);
        QFETCH(QString, sentence);
        QFETCH(QString, date);
        QFETCH(QString, email);
        QFETCH(QString, sep);
        QFETCH(QString, icon);
        // The heights and positions compared below belong to this density.
        runtime::Platform::instance().setDensityOverride(320);
        test::Scene scene;
        QVERIFY(scene.load(ROWS));
        QQuickItem* row = scene.find("notice");
        // The row showed another notice first, one that went out by e-mail.
        auto before = notice("POR", "E", false);
        row->setProperty("data", QVariant::fromValue<QObject*>(before.data()));
        QVERIFY(!text(row, "labelEmail").isEmpty());
        // An empty shared pointer arrives as a null QObject, which is the "no notice" case.
        row->setProperty("data", QVariant::fromValue<QObject*>(item.data()));

        QCOMPARE(text(row, "labelLibelle"), sentence);
        QCOMPARE(text(row, "labelDate"), date);
        QCOMPARE(text(row, "labelEmail"), email);
        // HexArgb gives "#aarrggbb". With a notice the last six digits are compared, so
        // "#ff199300" matches "#199300" whatever its alpha. Without one all eight are, which tells
        // transparent from opaque black.
        QCOMPARE(
            row->property("sepColor").value<QColor>().name(QColor::HexArgb).right(item ? 6 : 8),
            sep.right(item ? 6 : 8));
        const QString source = row->findChild<QQuickItem*>(QStringLiteral("imageStatus"))
                                   ->property("source")
                                   .toString();
        // Checking emptiness on both sides also catches an icon left over from the previous notice
        // when none is expected.
        QCOMPARE(source.isEmpty(), icon.isEmpty());
        if (!icon.isEmpty())
            QVERIFY2(source.endsWith(icon + QStringLiteral(".qml")), qPrintable(source));
        // Without a notice the row shrinks from 200 to 60, and the sentence moves up from 60 to
        // 20.
        QCOMPARE(row->height(), item ? 200.0 : 60.0);
        QCOMPARE(row->findChild<QQuickItem*>(QStringLiteral("labelLibelle"))->y(),
                 item ? 60.0 : 20.0);
        if (item) {
            // The date colour is checked when there is a notice; without one the label is empty
            // and its colour says nothing.
            const QColor dateColour = row->findChild<QQuickItem*>(QStringLiteral("labelDate"))
                                          ->property("color")
                                          .value<QColor>();
            QCOMPARE(dateColour.name(),
                     item->isSent() ? QStringLiteral("#333333") : QStringLiteral("#bd1717"));
        }
    }

    // A click on a row raises the bubbling "INFO_DESTI_ITEM_CLICK" with its notice.
    void noticeRowClick() {
        test::Scene scene;
        QVERIFY(scene.load(ROWS));
        QQuickItem* row = scene.find("notice");
        auto n = notice("PID", "E", true);
        row->setProperty("data", QVariant::fromValue<QObject*>(n.data()));
        scene.click(row);
        const QVariantList log = scene.root->property("log").toList();
        QCOMPARE(log.size(), 1);
        // Pointer comparison: the event hands over the row's own record, not a copy.
        QCOMPARE(log[0].value<QObject*>(), n.data());
    }

    // A news row: the separator follows the index, the sizes the kind of item,
    // the text the filter; the tooltip shows its words without the markup.
    void newsRow() {
        runtime::Platform::instance().setDensityOverride(320);
        test::Scene scene;
        QVERIFY(scene.load(ROWS));
        QQuickItem* row = scene.find("news");
        auto* sep = row->findChild<QQuickItem*>(QStringLiteral("sep"));
        auto* titre = row->findChild<QQuickItem*>(QStringLiteral("labelTitre"));
        auto* libelle = row->findChild<QQuickItem*>(QStringLiteral("labelLibelle"));

        InformationReseau message;
        message.setCodeInformation(7);
        message.setTitre(QStringLiteral("Horaires"));
        // One tag the filter keeps and one it drops, in a single text.
        message.setTexte(QStringLiteral("<p><b>Bold</b><img src=\"http://e.example/a.png\"></p>"));
        // The first item has nothing above it to be separated from, so index 0 shows no line.
        row->setProperty("itemIndex", 0);
        row->setProperty("data", QVariant::fromValue<QObject*>(&message));
        QVERIFY(!sep->isVisible());
        QCOMPARE(row->height(), 280.0);
        QCOMPARE(titre->y(), 20.0);
        QCOMPARE(libelle->y(), 60.0);
        QCOMPARE(titre->property("text").toString(), QStringLiteral("Horaires"));
        // The image is gone while the bold markup stays, so the filter removes single elements and
        // does not flatten the text.
        QCOMPARE(libelle->property("text").toString(), QStringLiteral("<p><b>Bold</b></p>"));
        // Without rich text format the label could show the remaining tags as characters.
        QCOMPARE(libelle->property("textFormat").toInt(), int(Qt::RichText));
        QCOMPARE(libelle->property("tooltipText").toString(), QStringLiteral("Bold"));

        // Reused further down the list, for the placeholder: a separator, the
        // short row, the no-data text and no title.
        InformationReseau none;
        // This code marks the placeholder. The title is filled on purpose: it has to be hidden
        // because of the code, not because it is empty.
        none.setCodeInformation(InformationReseau::NO_INFORMATION);
        none.setTitre(QStringLiteral("ignored"));
        row->setProperty("itemIndex", 3);
        row->setProperty("data", QVariant::fromValue<QObject*>(&none));
        QVERIFY(sep->isVisible());
        QCOMPARE(row->height(), 60.0);
        QCOMPARE(libelle->y(), 20.0);
        QCOMPARE(libelle->property("text").toString(), text_("INFO_NO_DATA"));
        QVERIFY(!titre->isVisible());
        // The no-data text gets no tooltip, and the one of the previous message must not linger.
        QCOMPARE(libelle->property("tooltipText").toString(), QString());
        // Back at the top of the list: no separator again.
        row->setProperty("itemIndex", 0);
        // The index alone changed and the placeholder is still shown, so the separator depends on
        // the index and not on the kind of item.
        QVERIFY(!sep->isVisible());
    }

    // A hostile message drawn by a row loads nothing: its image points at a
    // server here, which hears no connection.
    void hostileNewsLoadsNothing() {
        QTcpServer server;
        // No port is given, so the system picks a free one; the address below is built from it
        // afterwards.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        test::Scene scene;
        QVERIFY(scene.load(ROWS));
        QQuickItem* row = scene.find("news");
        const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
        InformationReseau message;
        message.setCodeInformation(9);
        message.setTitre(QStringLiteral("Hostile"));
        // Four things to drop: an image, a script, a link to a local file and a style with a
        // background image. Both %1 marks are filled by the one arg() call, so image and
        // background point at the same server.
        message.setTexte(QStringLiteral("<p>news<img src=\"%1a.png\"><script>x()</script>"
                                        "<a href=\"file:///etc/passwd\">file</a>"
                                        "<p style=\"background-image:url(%1b.png)\">x</p></p>")
                             .arg(url));
        row->setProperty("data", QVariant::fromValue<QObject*>(&message));
        const QString shown = row->findChild<QQuickItem*>(QStringLiteral("labelLibelle"))
                                  ->property("text")
                                  .toString();
        // The script goes together with its content, the link leaves its word "file", and the
        // inner paragraph loses its style attribute but stays.
        QCOMPARE(shown, QStringLiteral("<p>newsfile<p>x</p></p>"));
        // Loading would be asynchronous, so the event loop runs for a while; a check made at once
        // would pass even if a load were about to start.
        QTest::qWait(500);
        QVERIFY(!server.hasPendingConnections());
        // Gives a late connection another 200 ms to show up.
        QVERIFY(!server.waitForNewConnection(200));
    }

    // The anomaly detail of a shipment: title, labels, the name by relay point,
    // the observation line, the map address, the sizes by density and BACK.
    void anomalyDetail_data() {
        QTest::addColumn<QString>("codopt");
        QTest::addColumn<QString>("observation");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("observationShown");
        // With "A2P" the name shown is nomdes, the relay point's. The blanks around the
        // observation are kept in the label.
        QTest::newRow("relay point, observation") << "A2P"
                                                  << " Porte fermée "
                                                  << "RELAIS DU PARC" << true;
        // Any blank-only observation would be non-empty as a string, yet the line is hidden, so
        // blanks count as no observation. The name comes from nomctc here.
        QTest::newRow("home delivery, blank observation") << "STD"
                                                          << "   "
                                                          << "M. MOREAU" << false;
    }
    void anomalyDetail() {
        QFETCH(QString, codopt);
        QFETCH(QString, observation);
        QFETCH(QString, name);
        QFETCH(bool, observationShown);
        // The icon width of 30, the button width of 45 and the padding of 12 checked below belong
        // to this density.
        runtime::Platform::instance().setDensityOverride(240);
        // The host ends in a slash here, while the expected address has a single slash before
        // "maps".
        runtime::AppSettings::instance().setValue(QStringLiteral("map"), QStringLiteral("host"),
                                                  QStringLiteral("https://maps.example/"));
        Opener opener;
        // The services keep a plain pointer to a local object, so it has to be taken out again
        // before this function ends.
        runtime::setSystemServices(&opener);

        Expedition expe;
        expe.setRecepisse(QStringLiteral("41000274"));
        expe.setCodopt(codopt);
        // Both names are set in both data rows, so the result depends on the option code and not
        // on which name is present.
        expe.setNomdes(QStringLiteral("RELAIS DU PARC"));
        expe.setNomctc(QStringLiteral("M. MOREAU"));
        expe.setDatrcp(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
        expe.setLibelleEtat(QStringLiteral("Destinataire absent"));
        expe.setEtat(QStringLiteral("En instance"));
        expe.setObservation(observation);
        // The apostrophe, "&", "#" and, in the town, the brackets are there to test the escaping.
        expe.setAdress1DA(QStringLiteral("3 place d'Armes & fils #2"));
        expe.setLocaliteDA(QStringLiteral("LYON (3e)"));

        test::Scene scene;
        QQuickItem* root = scene.load(NAVIGATION);
        QVERIFY(root);
        // Makes the scene's root the application object; the listener for the back event sits on
        // it.
        ui::Stage::setApplicationObject(root);
        auto* nav = root->property("nav").value<ui::ViewNavigator*>();
        nav->pushView(root->property("anomaly"), QVariant::fromValue<QObject*>(&expe));
        // The view may become active after a later turn of the event loop, so the test retries
        // instead of reading it at once.
        QTRY_VERIFY(nav->activeView());
        ui::View* view = nav->activeView();
        auto find = [view](const char* n) {
            return view->findChild<QQuickItem*>(QString::fromLatin1(n));
        };
        QCOMPARE(view->property("title").toString(), QStringLiteral("Récépissé n°41000274"));
        QCOMPARE(find("dateLabel")->property("text").toString(), QStringLiteral("Le 02/03/2026"));
        QCOMPARE(find("statusLabel")->property("text").toString(),
                 QStringLiteral("Destinataire absent"));
        QCOMPARE(find("statusLabel")->property("color").value<QColor>().name(),
                 QStringLiteral("#f28920"));
        QCOMPARE(find("etatLabel")->property("color").value<QColor>().name(),
                 QStringLiteral("#f28920"));
        // Label and spacer have to vanish together, or a gap would remain where the line was.
        QCOMPARE(find("obserLabel")->isVisible(), observationShown);
        QCOMPARE(find("obserSpacer")->isVisible(), observationShown);
        if (observationShown)
            QCOMPARE(find("obserLabel")->property("text").toString(), observation);
        // The expected text uses the record's own address, so the test follows whatever line
        // layout adressDA() gives.
        const QString address = expe.adressDA();
        QCOMPARE(find("nomAdressDes")->property("text").toString(), name + u'\n' + address);
        QCOMPARE(find("anomalieIcon")->width(), 30.0);
        QCOMPARE(find("mapButton")->width(), 45.0);
        QCOMPARE(view->property("_paddingGroup").toInt(), 12);

        // The map: the address as one query value, line breaks, "&" and "#" escaped.
        const QString expected = QStringLiteral("https://maps.example/maps?q=") +
                                 QString::fromLatin1(address.toUtf8().toPercentEncoding());
        // Makes sure the sample really holds a line break; otherwise the escaping of one would go
        // untested.
        QVERIFY(address.contains(u'\n'));
        QCOMPARE(view->property("mapUrl").toString(), expected);
        QVERIFY(find("mapButton")->isEnabled());
        // The click needs the button at its final place, so the test waits until the layout has
        // moved it off the left edge.
        QTRY_VERIFY(find("mapButton")->mapToScene(QPointF(0, 0)).x() > 0);
        scene.click(find("mapButton"));
        QCOMPARE(opener.opened.size(), 1);
        const QUrl opened = opener.opened.first();
        QCOMPARE(opened.host(), QStringLiteral("maps.example"));
        // A raw "&" in the address would have split the query into two items.
        QCOMPARE(QUrlQuery(opened).queryItems(QUrl::FullyDecoded).size(), 1);
        // Decoding gives back the full address, so "#2" and what follows it were not cut off as a
        // fragment.
        QCOMPARE(QUrlQuery(opened).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
                 address);

        // Data that is not a shipment changes nothing.
        InformationReseau other;
        // A record of another type is set as the view's data; the title must still be that of the
        // shipment.
        view->setProperty("viewData", QVariant::fromValue<QObject*>(&other));
        QCOMPARE(view->property("title").toString(), QStringLiteral("Récépissé n°41000274"));

        // The back button and BACK on mobile both raise "backFromSearchExpe".
        scene.click(find("btnBack"));
        // The QML function takes one untyped argument, hence the empty QVariant. The call runs
        // directly, so its event is in the log by the next line.
        QMetaObject::invokeMethod(view, "backKeyPressed", Q_ARG(QVariant, QVariant()));
        QCOMPARE(root->property("log").toStringList(), QStringList({"back", "back"}));
        // The opener is a local object; the process-wide pointer is reset before it goes out of
        // scope.
        runtime::setSystemServices(nullptr);
        ui::Stage::setApplicationObject(nullptr);
    }

    // The shipment's record goes while the detail shows it, as when a refresh
    // of the list it came from replaces the list's records: the detail goes on
    // showing that shipment, and its map button still opens the address.
    void anomalyDetailOutlivesItsRecord() {
        runtime::AppSettings::instance().setValue(QStringLiteral("map"), QStringLiteral("host"),
                                                  QStringLiteral("https://maps.example"));
        Opener opener;
        runtime::setSystemServices(&opener);
        // Held by a shared pointer so that the test can destroy the record at a moment of its
        // choosing.
        auto expe = QSharedPointer<Expedition>::create();
        expe->setRecepisse(QStringLiteral("41005206"));
        expe->setCodopt(QStringLiteral("A2P"));
        expe->setNomdes(QStringLiteral("RELAIS NANTES"));
        expe->setDatrcp(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
        expe->setLibelleEtat(QStringLiteral("Adresse à compléter"));
        expe->setEtat(QStringLiteral("Anomalie"));
        expe->setObservation(QStringLiteral("Code porte"));
        // Fills the return date label, so this text too is compared before and after the record
        // goes.
        expe->setDateRetour(QDateTime(QDate(2026, 12, 28), QTime(9, 0)));
        expe->setAdress1DA(QStringLiteral("2 quai de la Fosse"));
        expe->setLocaliteDA(QStringLiteral("NANTES"));
        // Copied while the record still exists; the checks after the reset need it.
        const QString address = expe->adressDA();

        test::Scene scene;
        QQuickItem* root = scene.load(NAVIGATION);
        QVERIFY(root);
        auto* nav = root->property("nav").value<ui::ViewNavigator*>();
        nav->pushView(root->property("anomaly"), QVariant::fromValue<QObject*>(expe.data()));
        QTRY_VERIFY(nav->activeView());
        ui::View* view = nav->activeView();
        // Collects the title and six labels in a set order, the title first and the name with
        // address last, which is what first() and last() rely on below.
        const auto shown = [view] {
            QStringList texts{view->title()};
            for (const char* name : {"dateLabel", "statusLabel", "etatLabel", "obserLabel",
                                     "dateRetourLabel", "nomAdressDes"})
                texts << view->findChild<QQuickItem*>(QString::fromLatin1(name))
                             ->property("text")
                             .toString();
            return texts;
        };
        const QStringList before = shown();
        QCOMPARE(before.first(), QStringLiteral("Récépissé n°41005206"));
        QCOMPARE(before.last(), QStringLiteral("RELAIS NANTES\n") + address);

        // The test holds the one shared pointer, so this destroys the record although the view was
        // handed its address.
        expe.reset();
        // Lets queued reactions to the destruction run, so that a label they emptied would be
        // noticed.
        QCoreApplication::processEvents();
        QCOMPARE(shown(), before);
        // Equal texts do not prove that the line is still visible, so that is checked separately.
        QVERIFY(scene.find("obserLabel")->isVisible());
        QQuickItem* map = scene.find("mapButton");
        QVERIFY(map->isEnabled());
        QTRY_VERIFY(map->mapToScene(QPointF(0, 0)).x() > 0);
        scene.click(map);
        QCOMPARE(opener.opened.size(), 1);
        // The address opened after the record is gone equals the copy taken before.
        QCOMPARE(QUrlQuery(opener.opened.first())
                     .queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
                 address);
        runtime::setSystemServices(nullptr);
    }

    // Without a delivery address, or on a base that is not http(s), there is
    // nothing to open: the map button is disabled.
    // An area's two notify switches (the gear's callout and the settings
    // panel) show the one flag: a tick in either writes it and moves the
    // other, also after each of them has been ticked once.
    void notifySwitchesShowOneFlag() {
        test::Scene scene;
        // The model is a bare object with one property, which shows that the check boxes need
        // nothing else from it.
        QVERIFY(scene.load(R"(
import QtQuick
import Nimbi.Information
Item {
    QtObject { id: pm; property bool isNotified: true }
    property QtObject model: pm
    Column {
        NotifyCheckBox { objectName: "callout"; model: pm; text: "Notify me" }
        NotifyCheckBox { objectName: "panel"; model: pm; text: "Notify me" }
    }
})"));
        QObject* model = scene.root->property("model").value<QObject*>();
        QQuickItem* callout = scene.find("callout");
        QQuickItem* panel = scene.find("panel");
        // Reads the model's flag and both boxes together, so each comparison shows whether the
        // three agree.
        const auto shown = [&] {
            return QList<bool>{model->property("isNotified").toBool(),
                               callout->property("checked").toBool(),
                               panel->property("checked").toBool()};
        };
        QCOMPARE(shown(), (QList<bool>{true, true, true}));
        // A click changes checked from inside the control, which in QML can end a plain binding on
        // it. The sequence therefore clicks each box and then looks at whether it still follows
        // the other.
        scene.click(callout);
        QCOMPARE(shown(), (QList<bool>{false, false, false}));
        scene.click(panel);
        QCOMPARE(shown(), (QList<bool>{true, true, true}));
        // The callout has been ticked once and has since followed the panel; a second click must
        // still reach both the model and the panel.
        scene.click(callout);
        QCOMPARE(shown(), (QList<bool>{false, false, false}));
        // The change now comes from the model, and both boxes have to follow although both were
        // clicked before.
        model->setProperty("isNotified", true);
        QCOMPARE(shown(), (QList<bool>{true, true, true}));
    }

    // An address and an http or https base are both needed. If either is absent, mapUrl() gives an
    // empty text, and with an unusable base openMap() returns false. The view at the end shows the
    // same rule on the button, which is disabled for a shipment without an address.
    void mapNeedsAnAddressAndAWebBase() {
        runtime::AppSettings::instance().setValue(QStringLiteral("map"), QStringLiteral("host"),
                                                  QStringLiteral("https://maps.example"));
        QCOMPARE(information::InfoFormat::mapUrl(QString()), QString());
        // A blank becomes %20, not a plus sign.
        QCOMPARE(information::InfoFormat::mapUrl(QStringLiteral("a b")),
                 QStringLiteral("https://maps.example/maps?q=a%20b"));
        // Among the refused bases is a bare host name: without a scheme it is not taken as a web
        // address.
        for (const char* base : {"file:///tmp", "javascript:alert(1)", "maps.example", ""}) {
            runtime::AppSettings::instance().setValue(QStringLiteral("map"), QStringLiteral("host"),
                                                      QString::fromLatin1(base));
            QCOMPARE(information::InfoFormat::mapUrl(QStringLiteral("a b")), QString());
            QVERIFY(!information::InfoFormat::openMap(QStringLiteral("a b")));
        }
        // A usable base is put back, so that the disabled button below can be put down to the
        // absent address alone.
        runtime::AppSettings::instance().setValue(QStringLiteral("map"), QStringLiteral("host"),
                                                  QStringLiteral("https://maps.example"));

        // The receipt number is the one field set, which leaves the delivery address without
        // content.
        Expedition expe;
        expe.setRecepisse(QStringLiteral("1"));
        test::Scene scene;
        QQuickItem* root = scene.load(NAVIGATION);
        QVERIFY(root);
        auto* nav = root->property("nav").value<ui::ViewNavigator*>();
        nav->pushView(root->property("anomaly"), QVariant::fromValue<QObject*>(&expe));
        QTRY_VERIFY(nav->activeView());
        // Confirms that the shipment did reach the view, so the button is not disabled merely for
        // lack of data.
        QCOMPARE(nav->activeView()->property("title").toString(), QStringLiteral("Récépissé n°1"));
        QVERIFY(!scene.find("mapButton")->isEnabled());
    }
};

// The scenes need a GUI application object, which this macro creates before running the tests.
QTEST_MAIN(TstInformationViews)
#include "tst_InformationViews.moc"
