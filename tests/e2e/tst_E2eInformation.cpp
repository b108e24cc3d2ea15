// The information tabs as a user sees them, against the demo portal started on
// a loopback port with the demo data set and one hostile news item: the network
// news, the consignee notices with a type switch, the info pro list with the
// notices of one of its shipments, and the anomaly detail from a current
// shipment and from an info pro row with its map address; for "demo.pella"
// (French) on the desktop, "demo.pella2" (English, no info pro) and
// "demo.toval" (Italian) on a phone.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QTcpServer>
#include <QUrlQuery>

#include "e2e/AppDriver.h"
#include "platform/runtime/SystemServices.h"
#include "platform/ui/ButtonBarHost.h"
#include "platform/ui/Device.h"
#include "platform/ui/PopupHost.h"

using namespace nimbi;

namespace {
// What the app asked the system to open.
struct Opener : runtime::SystemServices {
    QList<QUrl> opened;
    bool openUrl(const QUrl& url) override {
        opened << url;
        return true;
    }
};
}  // namespace

class TstE2eInformation : public QObject, e2e::AppDriver {
    Q_OBJECT

    // Where the hostile news item's image points: it must hear nothing.
    QTcpServer m_trap;
    Opener m_opener;

    bool start(const QString& platform, QSize size, const QString& locale) {
        QLocale::setDefault(QLocale(locale));
        return AppDriver::start(platform, size);
    }
    void stop() {
        AppDriver::stop();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    static QString text(const QQuickItem* item, const char* name) {
        auto* part = item->findChild<QQuickItem*>(QString::fromLatin1(name));
        return part ? part->property("text").toString() : QStringLiteral("<none>");
    }
    void signIn(const QString& user, const QString& password) {
        AppDriver::signIn(user, password);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(app()->menu()->isVisible());
    }
    // The rows of the active screen's list that are laid out now, for their
    // records.
    QList<QQuickItem*> rows() const {
        QList<QQuickItem*> found;
        QQuickItem* list = inScreen("mainGroup");
        if (!list) return found;
        const int count = list->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                      Q_ARG(int, i));
            // The notice screens load their row into a Loader.
            if (row && row->inherits("QQuickLoader"))
                row = qobject_cast<QQuickItem*>(row->property("item").value<QObject*>());
            if (row && row->property("data").value<QObject*>()) found << row;
        }
        return found;
    }
    // The list of the active screen once it holds at least `least` rows.
    QQuickItem* listWith(int least) {
        QQuickItem* list = inScreen("mainGroup");
        if (!list) return nullptr;
        if (!QTest::qWaitFor([&] { return list->property("count").toInt() >= least; }, WAIT))
            return nullptr;
        return list;
    }
    // Brings the row of the list's item at `index` into view and gives it.
    QQuickItem* rowAt(QQuickItem* list, int index) {
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1));
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                  Q_ARG(int, index));
        return row;
    }
    QQuickItem* rowOf(QQuickItem* list, const std::function<bool(QObject*)>& wanted) {
        const int count = list->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* row = rowAt(list, i);
            QObject* record = row ? row->property("data").value<QObject*>() : nullptr;
            if (record && wanted(record)) {
                QTest::qWait(50);  // the list settles at its new position
                return rowAt(list, i);
            }
        }
        return nullptr;
    }

    // The news titles of the active screen, in list order.
    QStringList newsTitles() {
        QStringList titles;
        QQuickItem* list = listWith(1);
        if (!list) return titles;
        const int count = list->property("count").toInt();
        for (int i = 0; i < count; ++i)
            if (QQuickItem* row = rowAt(list, i)) titles << text(row, "labelTitre");
        return titles;
    }

    // On a phone, a pull down the list reloads it: the model's request runs
    // (the running flag rises and falls) and the header is ready again.
    void checkPullToRefresh(const char* runningSignal) {
        if (!ui::Device::isMobile()) return;
        QObject* model = screen()->property("model").value<QObject*>();
        QSignalSpy running(model, runningSignal);
        const QPoint from(window()->width() / 3, window()->height() / 5);
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 20; ++i) QTest::mouseMove(window(), from + QPoint(0, 20 * i), 50);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, from + QPoint(0, 400), 50);
        QTRY_VERIFY_WITH_TIMEOUT(running.size() >= 2, WAIT);
        QTRY_VERIFY(!screen()->property("refreshing").toBool());
        QTest::qWait(600);  // the list settles
    }

    // The gear of the active screen: a tap opens the callout with the notify
    // switch, and no settings panel; a second tap closes it.
    void checkGearCallout() {
        auto* callout = screen()->property("settingsMenuMobile").value<ui::PopupHost*>();
        QVERIFY(callout);
        click(inScreen("btnLeftIcon"));
        QTRY_VERIFY(callout->isOpen());
        QVERIFY(callout->findChild<QQuickItem*>(QStringLiteral("notify")));
        checkSkins();
        QVERIFY(!screen()->property("sm").value<QQuickItem*>());
        click(inScreen("btnLeftIcon"));
        QTRY_VERIFY(!callout->isOpen());
    }

    // The network news tab: the signed-in language's messages, a separator on
    // every row but the first; BACK on mobile leaves the screen.
    void checkNews(const QStringList& expected) {
        openTab("HOME_INFO_NETWORK", "infoReseauView");
        QTRY_COMPARE_WITH_TIMEOUT(newsTitles(), expected, WAIT);
        QQuickItem* list = inScreen("mainGroup");
        QVERIFY(!rowAt(list, 0)->findChild<QQuickItem*>(QStringLiteral("sep"))->isVisible());
        QVERIFY(rowAt(list, 1)->findChild<QQuickItem*>(QStringLiteral("sep"))->isVisible());
        checkGearCallout();
        checkPullToRefresh(SIGNAL(isRunningSearchInformationChanged()));
        QTRY_COMPARE_WITH_TIMEOUT(newsTitles(), expected, WAIT);
        if (ui::Device::isMobile()) {
            QTest::keyClick(window(), Qt::Key_Back);
            QTest::qWait(300);
            QVERIFY(screenIs("infoReseauView"));
        }
    }

    // The consignee notices tab: a sentence per notice in the signed-in
    // language; the type bar switches the list to the shipper's notices.
    void checkNotices(const QString& sentenceWord) {
        openTab("HOME_INFO_DESTI", "infoDestiView");
        auto* bar = qobject_cast<ui::ButtonBarHost*>(inScreen("buttonBar"));
        QVERIFY(bar);
        QTRY_COMPARE(bar->selectedIndex(), 1);  // consignee notices
        QCOMPARE(bar->height(), ui::Device::pick(80, 60, 40).toReal());
        if (ui::Device::isMobile())
            QTRY_COMPARE(screen()->property("scrollerTop").toInt(),
                         ui::Device::pick(95, 75, 55).toInt());
        QVERIFY(listWith(1));
        QTRY_VERIFY_WITH_TIMEOUT(!rows().isEmpty(), WAIT);
        for (QQuickItem* row : rows()) {
            const QString sentence = text(row, "labelLibelle");
            QVERIFY2(sentence.contains(sentenceWord, Qt::CaseInsensitive), qPrintable(sentence));
            QVERIFY(!text(row, "labelDate").isEmpty());
        }
        // Shipper notices: only the return notices of the data set.
        click(bar->buttonAt(2));
        QObject* model = screen()->property("model").value<QObject*>();
        QTRY_COMPARE(model->property("currentTypeInfo").toString(), QStringLiteral("EXPE"));
        QVERIFY(listWith(1));
        QTRY_VERIFY_WITH_TIMEOUT(!model->property("isRunningSearchInfoDesti").toBool(), WAIT);
        QTRY_VERIFY(!rows().isEmpty());
        for (QQuickItem* row : rows())
            QCOMPARE(
                row->property("data").value<QObject*>()->property("typeNotification").toString(),
                QStringLiteral("POR"));
        // The settings panel follows the bar; back to consignee notices there.
        click(inScreen("btnLeftIcon"));
        auto* panel = screen()->property("sm").value<QQuickItem*>();
        QTRY_VERIFY(panel && panel->isVisible());
        auto* expe = panel->findChild<QQuickItem*>(QStringLiteral("typeExpe"));
        QTRY_VERIFY(expe->property("checked").toBool());
        checkSkins();
        click(panel->findChild<QQuickItem*>(QStringLiteral("typeDest")));
        QTRY_COMPARE(model->property("currentTypeInfo").toString(), QStringLiteral("DEST"));
        QTRY_COMPARE(bar->selectedIndex(), 1);
        click(inScreen("btnLeftIcon"));
        QTRY_VERIFY(!panel->isVisible());
    }

    // The anomaly detail of the shipment of `row`: title, the address on the
    // map, back to where it came from.
    void checkAnomaly(QQuickItem* row, const char* listScreen) {
        QObject* expe = row->property("data").value<QObject*>();
        const QString recepisse = expe->property("recepisse").toString();
        const QString address = expe->property("adressDA").toString();
        click(row->findChild<QQuickItem*>(QStringLiteral("suiviGroup")));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("infoAnomalieView"), WAIT);
        checkSkins();
        QCOMPARE(screen()->property("title").toString(),
                 QStringLiteral("Récépissé n°") + recepisse);
        QVERIFY(!address.isEmpty());
        QVERIFY2(text(screen(), "nomAdressDes").endsWith(u'\n' + address),
                 qPrintable(text(screen(), "nomAdressDes")));
        const QString mapUrl = QStringLiteral("https://www.google.com/maps?q=") +
                               QString::fromLatin1(address.toUtf8().toPercentEncoding());
        QCOMPARE(screen()->property("mapUrl").toString(), mapUrl);
        m_opener.opened.clear();
        QQuickItem* map = inScreen("mapButton");
        QTRY_VERIFY(map->mapToScene(QPointF(0, 0)).x() > 0);
        click(map);
        QTRY_COMPARE(m_opener.opened.size(), 1);
        QCOMPARE(QUrlQuery(m_opener.opened.first())
                     .queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
                 address);
        click(inScreen("btnBack"));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs(listScreen), WAIT);
    }

    // The info pro tab: shipments awaiting an instruction; the gear opens the
    // callout only; the notices of the shipment `recepisse`, left by the back
    // button on the desktop and by BACK on a phone; then an anomaly detail.
    void checkInfoPro(const QString& recepisse) {
        openTab("HOME_INFO_PRO", "infoPro");
        checkGearCallout();
        checkPullToRefresh(SIGNAL(isRunningSearchInfoProChanged()));
        QQuickItem* list = listWith(1);
        QVERIFY(list);
        QQuickItem* row = rowOf(
            list, [&](QObject* e) { return e->property("recepisse").toString() == recepisse; });
        QVERIFY(row);
        QVERIFY(row->property("data").value<QObject*>()->property("instructionADonner").toBool());
        click(row->findChild<QQuickItem*>(QStringLiteral("nbNotif")));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("infoProNotif"), WAIT);
        checkSkins();
        auto* bar = qobject_cast<ui::ButtonBarHost*>(inScreen("buttonBar"));
        QTRY_COMPARE(bar->selectedIndex(), 1);
        QVERIFY(listWith(1));
        QTRY_VERIFY_WITH_TIMEOUT(!rows().isEmpty(), WAIT);
        for (QQuickItem* notice : rows())
            QCOMPARE(notice->property("data").value<QObject*>()->property("recepisse").toString(),
                     recepisse);
        if (ui::Device::isMobile())
            QTest::keyClick(window(), Qt::Key_Back);
        else
            click(inScreen("btnBack"));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("infoPro"), WAIT);

        list = listWith(1);
        row = rowOf(list, [](QObject* e) { return e->property("instructionADonner").toBool(); });
        QVERIFY(row);
        checkAnomaly(row, "infoPro");
    }

    // A current shipment awaiting an instruction opens its anomaly detail too.
    void checkAnomalyFromShipments() {
        openTab("HOME_MY_EXPEDITIONS", "suiviExpe");
        QQuickItem* list = listWith(1);
        QVERIFY(list);
        QQuickItem* row =
            rowOf(list, [](QObject* e) { return e->property("instructionADonner").toBool(); });
        QVERIFY(row);
        checkAnomaly(row, "suiviExpe");
    }

private slots:
    void initTestCase() {
        app::registerQmlTypes();
        QVERIFY(m_dir.isValid());
        QVERIFY(m_trap.listen(QHostAddress::LocalHost));
        const QString src = qEnvironmentVariable("NIMBI_SOURCE_DIR");
        // The demo data set with one more French news item, in hostile markup.
        QFile demo(src + QStringLiteral("/tools/demo-portal/data/demo.json"));
        QVERIFY(demo.open(QIODevice::ReadOnly));
        QJsonObject data = QJsonDocument::fromJson(demo.readAll()).object();
        QJsonArray news = data.value(QStringLiteral("news")).toArray();
        QJsonObject hostile = news.at(1).toObject();
        hostile[QStringLiteral("id")] = 190;
        hostile[QStringLiteral("codeInformation")] = 190;
        hostile[QStringLiteral("ordre")] = 3;
        hostile[QStringLiteral("titre")] = QStringLiteral("Piège");
        hostile[QStringLiteral("texte")] =
            QStringLiteral(
                "<p>Texte <b>gras</b><img src=\"http://127.0.0.1:%1/pixel.png\">"
                "<script>alert(1)</script><a href=\"file:///etc/passwd\">fichier</a>"
                "<iframe src=\"http://127.0.0.1:%1/\"></iframe></p>")
                .arg(m_trap.serverPort());
        news.append(hostile);
        data[QStringLiteral("news")] = news;
        QFile copy(m_dir.filePath(QStringLiteral("demo.json")));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(QJsonDocument(data).toJson());
        copy.close();
        QVERIFY(
            m_portal.start({QStringLiteral("--settings"), src + QStringLiteral("/config/nimbi.ini"),
                            QStringLiteral("--data"), copy.fileName(), QStringLiteral("--quiet")}));
        QVERIFY(useScratchStores());
        runtime::setSystemServices(&m_opener);
    }
    void cleanupTestCase() {
        stop();
        runtime::setSystemServices(nullptr);
        tearDown();
    }

    // Desktop, French: every information tab, and the hostile news item shown
    // as plain formatting without a load, a script or a link, its tooltip as
    // plain words.
    void pellaFrenchDesktop() {
        QVERIFY(start(QStringLiteral("LNX 12"), QSize(1024, 700), QStringLiteral("fr_FR")));
        signIn(e2e::PELLA_USER, e2e::PELLA_PASSWORD);
        checkNews({QStringLiteral("Perturbation réseau"), QStringLiteral("Horaires"),
                   QStringLiteral("Piège")});
        QQuickItem* trapRow = rowAt(inScreen("mainGroup"), 2);
        QCOMPARE(text(trapRow, "labelLibelle"), QStringLiteral("<p>Texte <b>gras</b>fichier</p>"));
        // The tooltip: the same words, without the markup or the script.
        QCOMPARE(trapRow->findChild<QQuickItem*>(QStringLiteral("labelLibelle"))
                     ->property("tooltipText")
                     .toString(),
                 QStringLiteral("Texte grasfichier"));
        QTest::qWait(300);
        QVERIFY(!m_trap.hasPendingConnections());
        checkNotices(QStringLiteral("TRANSPORTS AUBRAC"));
        checkInfoPro(QStringLiteral("41000274"));
        checkAnomalyFromShipments();
        QVERIFY(!m_trap.hasPendingConnections());
        stop();
    }

    // A phone, English, a user without info pro: no info pro tab.
    void pella2EnglishPhone() {
        QVERIFY(start(QStringLiteral("AND 13"), QSize(480, 800), QStringLiteral("en_US")));
        signIn(e2e::PELLA2_USER, e2e::PELLA2_PASSWORD);
        QCOMPARE(menuIndex("HOME_INFO_PRO"), -1);
        checkNews({QStringLiteral("Network disruption"), QStringLiteral("Opening hours")});
        checkNotices(QStringLiteral("COOPERATIVE DU VENTOUX"));
        checkAnomalyFromShipments();
        stop();
    }

    // A phone, Italian, the other brand: news, notices and info pro.
    void tovalItalianPhone() {
        QVERIFY(start(QStringLiteral("AND 13"), QSize(480, 800), QStringLiteral("it_IT")));
        signIn(e2e::TOVAL_USER, e2e::TOVAL_PASSWORD);
        checkNews({QStringLiteral("Disservizio di rete"), QStringLiteral("Orari")});
        checkNotices(QStringLiteral("DISTRIBUTION LIGURE"));
        checkInfoPro(QStringLiteral("41005206"));
        stop();
    }
};

QTEST_MAIN(TstE2eInformation)
#include "tst_E2eInformation.moc"
