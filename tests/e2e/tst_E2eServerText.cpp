// Server text is shown as text, and nothing the server sends makes the app load
// anything. The demo portal answers from a data set in which every text the
// screens show (the sign-in refusal, the session's news line, names and
// accounts, the shipments' receipts, names, towns and references, the notices,
// the news, the status labels) carries bold markup, an image on a trap server
// of the test and a javascript: link. Every screen and pop-up is opened on a
// phone: each text that holds markup must be plain text, or markup reduced by
// the app's filter (no image, no link), and the trap hears no connection.
// Links that no browser opens are told on screen.

#include <QTcpServer>
#include <QTcpSocket>

#include "e2e/AppDriver.h"
#include "e2e/DemoDataSet.h"
#include "platform/runtime/SystemServices.h"
#include "platform/ui/ButtonBarHost.h"
#include "platform/ui/PopupHost.h"

using namespace nimbi;

namespace {

// The texts of the data set that stand for something (codes, keys, accounts,
// kinds, languages, credentials, dates) are left alone; every other one is
// given the markup. By the record field's name.
const QSet<QString> MARKED_FIELDS{
    // Shipments.
    "recepisse", "reference1", "reference2", "nomdes", "nomctc", "egedes", "cpsdes", "localite",
    "localiteDA", "adress1DA", "codePostalDA", "observation", "nomclidep",
    // Notices and their messages.
    "adresseMail", "nomClientDepart", "erreurEnvpro", "objet", "contenu", "message",
    // News.
    "titre", "texte",
    // The session: the user's and the accounts' names, agencies, labels.
    "nom", "libelleSA", "libelle", "libelleClient", "libelleColis", "etat",
    // Info pro.
    "libelleSituation", "nomAgence"};

// Opens nothing and says so, as a system without a browser does.
struct NoBrowser : runtime::SystemServices {
    QList<QUrl> asked;
    bool openUrl(const QUrl& url) override {
        asked << url;
        return false;
    }
};

// Text.StyledText (Qt::TextFormat stops at Markdown).
constexpr int STYLED_TEXT = 4;

// What a walk over the scene found.
struct Walk {
    // Texts that show the data set's markup.
    int showing = 0;
    // Texts that would render markup the filter has not reduced.
    QStringList rendered;
};

}  // namespace

// A step whose failure ends the test case (a helper's QVERIFY only ends the helper).
#define STEP(call)                              \
    do {                                        \
        call;                                   \
        if (QTest::currentTestFailed()) return; \
    } while (false)

class TstE2eServerText : public QObject, e2e::AppDriver {
    Q_OBJECT

    // Where the markup's images point: it must hear nothing.
    QTcpServer m_trap;
    int m_trapConnections = 0;
    int m_trapHeard = 0;
    QStringList m_faults;
    NoBrowser m_noBrowser;

    QString marker() const {
        return QStringLiteral(
                   "<b>HOSTILE</b><img src=\"http://127.0.0.1:%1/t.png\">"
                   "<a href=\"javascript:alert(1)\">LINK</a>")
            .arg(m_trap.serverPort());
    }

    // Every string of `value` under a field of MARKED_FIELDS gets the markup.
    QJsonValue marked(const QJsonValue& value, const QString& field = {}) const {
        if (value.isObject()) {
            QJsonObject o = value.toObject();
            for (auto it = o.begin(); it != o.end(); ++it)
                // The granted services are matched by their label.
                if (it.key() != QLatin1String("servicesAutorises"))
                    it.value() = marked(it.value(), it.key());
            return o;
        }
        if (value.isArray()) {
            QJsonArray a = value.toArray();
            for (auto it = a.begin(); it != a.end(); ++it) *it = marked(*it, field);
            return a;
        }
        if (value.isString() && MARKED_FIELDS.contains(field)) return value.toString() + marker();
        return value;
    }

    // The window's texts, pop-ups and overlays included.
    Walk walk() const {
        Walk found;
        QList<QQuickItem*> todo{window()->contentItem()};
        while (!todo.isEmpty()) {
            QQuickItem* item = todo.takeFirst();
            todo += item->childItems();
            if (!item->inherits("QQuickText") && !item->inherits("QQuickTextEdit")) continue;
            const QString text = item->property("text").toString();
            if (!text.contains(u'<')) continue;
            if (text.contains(QLatin1String("HOSTILE"))) ++found.showing;
            const int format = item->property("textFormat").toInt();
            const QString lower = text.toLower();
            const bool reduced = (format == Qt::RichText || format == STYLED_TEXT) &&
                                 !lower.contains(QLatin1String("<img")) &&
                                 !lower.contains(QLatin1String("<a ")) &&
                                 !lower.contains(QLatin1String("javascript:"));
            if (format != Qt::PlainText && !reduced)
                found.rendered << QStringLiteral("%1 (format %2): %3")
                                      .arg(
                                          item->objectName().isEmpty()
                                              ? QString::fromLatin1(item->metaObject()->className())
                                              : item->objectName())
                                      .arg(format)
                                      .arg(text.left(120));
        }
        return found;
    }
    // The scene once drawn: no text renders the markup, the trap hears
    // nothing, and (when `shown`) some text shows the data set's markup. What
    // is wrong is kept for the end of the test, so that one run tells every
    // screen's faults.
    void checkScene(const char* where, bool shown = true) {
        QTest::qWait(400);  // drawn, and any image asked for
        const Walk found = walk();
        const QString at = QString::fromLatin1(where) + QStringLiteral(": ");
        for (const QString& text : found.rendered) m_faults << at + text;
        if (m_trapConnections > m_trapHeard)
            m_faults << at + QStringLiteral("the trap heard %1 connection(s)")
                                 .arg(m_trapConnections - m_trapHeard);
        m_trapHeard = m_trapConnections;
        if (shown && found.showing == 0) m_faults << at + QStringLiteral("no text of the data set");
    }
    void checkNoFaults() {
        qInfo("the trap heard %d connection(s)", m_trapConnections);
        for (const QString& fault : std::as_const(m_faults)) qWarning().noquote() << fault;
        QVERIFY2(m_faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 fault(s)").arg(m_faults.size())));
    }

    QQuickItem* named(QObject* in, const char* name) const {
        return in ? in->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    }
    ui::PopupHost* popup(QObject* owner, const char* name) const {
        return owner ? owner->findChild<ui::PopupHost*>(QString::fromLatin1(name)) : nullptr;
    }
    void click(QQuickItem* item) override {
        QVERIFY(item);
        QVERIFY(item->isVisible());
        reveal(item);
        AppDriver::click(item);
    }
    void back() { QTest::keyClick(window(), Qt::Key_Back); }
    // Signed in, with the menu's buttons made.
    void signIn(const QString& user, const QString& password) {
        AppDriver::signIn(user, password);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(app()->menu()->isVisible() &&
                    app()->menu()->buttonAt(menuIndex("HOME_INFO_PRO")));
    }

    // The first row of the active list whose record passes `wanted`, in view.
    QQuickItem* row(const std::function<bool(QObject*)>& wanted = {}) {
        QQuickItem* list = named(screen(), "mainGroup");
        if (!list || !QTest::qWaitFor([&] { return list->property("count").toInt() > 0; }, WAIT))
            return nullptr;
        const int count = list->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 1));
            QQuickItem* found = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found),
                                      Q_ARG(int, i));
            if (found && found->inherits("QQuickLoader"))
                found = qobject_cast<QQuickItem*>(found->property("item").value<QObject*>());
            QObject* record = found ? found->property("data").value<QObject*>() : nullptr;
            if (record && (!wanted || wanted(record))) {
                QTest::qWait(100);  // the list settles at its new position
                return found;
            }
        }
        return nullptr;
    }
    static bool awaitsInstruction(QObject* shipment) {
        return shipment->property("instructionADonner").toBool();
    }
    void closeWithOk(ui::PopupHost* shown) {
        STEP(click(named(shown, "errorPopupOkButton")));
        QTRY_VERIFY(!shown->onStage());
    }
    QObject* formPart(const char* name) const {
        QQuickItem* form = named(screen(), "form");
        QQuickItem* skin = form ? form->property("skinItem").value<QQuickItem*>() : nullptr;
        return skin ? skin->property(name).value<QObject*>() : nullptr;
    }

    // The anomaly detail of the row's shipment: its title holds the receipt.
    void checkAnomaly(QQuickItem* shipmentRow, const char* listScreen) {
        QVERIFY(shipmentRow);
        STEP(click(named(shipmentRow, "suiviGroup")));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("infoAnomalieView"), WAIT);
        QVERIFY(screen()->property("title").toString().contains(QLatin1String("HOSTILE")));
        checkScene("anomaly detail");
        back();
        QTRY_VERIFY_WITH_TIMEOUT(screenIs(listScreen), WAIT);
    }
    // The notices of the row's shipment, from its counter.
    void checkNotices(QQuickItem* shipmentRow, const char* noticesScreen, const char* listScreen) {
        QVERIFY(shipmentRow);
        STEP(click(named(shipmentRow, "nbNotif")));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs(noticesScreen), WAIT);
        QVERIFY(row());
        checkScene(noticesScreen);
        back();
        QTRY_VERIFY_WITH_TIMEOUT(screenIs(listScreen), WAIT);
    }

private slots:
    void initTestCase() {
        app::registerQmlTypes();
        QVERIFY(m_dir.isValid());
        QVERIFY(m_trap.listen(QHostAddress::LocalHost));
        connect(&m_trap, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_trap.nextPendingConnection()) {
                ++m_trapConnections;
                socket->deleteLater();
            }
        });
        QJsonObject data = marked(e2e::demoDataSet()).toObject();
        QVERIFY(!data.isEmpty());
        data[QStringLiteral("loginRefused")] = QStringLiteral("Refused") + marker();
        const QString file = e2e::writeDataSet(data, m_dir.filePath(QStringLiteral("marked.json")));
        QVERIFY(!file.isEmpty());
        QVERIFY(m_portal.start(
            {QStringLiteral("--settings"),
             qEnvironmentVariable("NIMBI_SOURCE_DIR") + QStringLiteral("/config/nimbi.ini"),
             QStringLiteral("--data"), file, QStringLiteral("--quiet")}));
        QVERIFY(useScratchStores());
    }
    void cleanupTestCase() { tearDown(); }
    void cleanup() {
        stop();
        m_faults.clear();
        m_trapHeard = m_trapConnections;
        runtime::setSystemServices(nullptr);
        QVERIFY(m_portal.admin(QStringLiteral("clear=1")));
    }

    // A phone: every screen and pop-up of a user with every area.
    void everyScreenShowsServerTextAsText() {
        QVERIFY(start(QStringLiteral("AND 13"), QSize(480, 800)));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("loginView"), WAIT);
        checkScene("sign-in screen", false);

        // A refused password: the portal's own words in the error pop-up.
        STEP(type(named(screen(), "txtUsername"), e2e::PELLA_USER));
        STEP(type(named(screen(), "txtPassword"), QStringLiteral("wrong")));
        QTest::keyClick(window(), Qt::Key_Return);
        ui::PopupHost* refused = popup(screen(), "errorPopup");
        QVERIFY(refused);
        QTRY_VERIFY_WITH_TIMEOUT(refused->isOpen(), WAIT);
        QTRY_VERIFY(named(refused, "txtError")
                        ->property("text")
                        .toString()
                        .contains(QLatin1String("HOSTILE")));
        checkScene("sign-in refusal");
        STEP(closeWithOk(refused));

        // Home: the session's news line, its markup reduced to formatting.
        STEP(signIn(e2e::PELLA_USER, e2e::PELLA_PASSWORD));
        QVERIFY(named(screen(), "labelNews")
                    ->property("text")
                    .toString()
                    .contains(QLatin1String("HOSTILE")));
        checkScene("home");

        // Current shipments, their panel, notices, an anomaly and the tutorial.
        STEP(openTab("HOME_MY_EXPEDITIONS", "suiviExpe"));
        QVERIFY(row());
        checkScene("current shipments");
        STEP(click(named(screen(), "settingsButton")));
        QTRY_VERIFY(named(screen(), "suiviExpeSettingMenu")->isVisible());
        checkScene("current shipments' panel");
        STEP(click(named(screen(), "settingsButton")));
        STEP(checkNotices(row(), "suiviExpeNotif", "suiviExpe"));
        STEP(checkAnomaly(row(awaitsInstruction), "suiviExpe"));
        STEP(click(named(screen(), "tutoButton")));
        QTRY_VERIFY(app()->property("tutoVisible").toBool());
        checkScene("tutorial", false);
        back();
        QTRY_VERIFY(!app()->property("tutoVisible").toBool());

        // The search: the accounts in their picker, a refused criterion, the
        // results and the notices of one.
        STEP(click(named(screen(), "searchButtonContainer")));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("searchFormExpe"), WAIT);
        checkScene("search form");
        QObject* accounts = formPart("lstCompte");
        QVERIFY(accounts);
        QMetaObject::invokeMethod(accounts, "openList");
        QTRY_VERIFY(accounts->property("listShown").toBool());
        checkScene("account picker");
        QMetaObject::invokeMethod(accounts, "closeList");
        QTRY_VERIFY(!accounts->property("listShown").toBool());
        formPart("dateFrom")->setProperty("date", QDateTime::currentDateTime().addDays(-90));
        STEP(type(qobject_cast<QQuickItem*>(formPart("txtReference")), marker()));
        STEP(click(qobject_cast<QQuickItem*>(formPart("btnSearch"))));
        ui::PopupHost* criterion = popup(screen(), "errorPopup");
        QVERIFY(criterion);
        QTRY_VERIFY_WITH_TIMEOUT(criterion->isOpen(), WAIT);
        checkScene("refused criterion");
        STEP(closeWithOk(criterion));
        STEP(type(qobject_cast<QQuickItem*>(formPart("txtReference")), QString()));
        STEP(click(qobject_cast<QQuickItem*>(formPart("btnSearch"))));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("expeResult"), WAIT);
        QVERIFY(row());
        checkScene("search results");
        STEP(checkNotices(row(), "expeResultNotif", "expeResult"));
        back();
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("searchFormExpe"), WAIT);
        back();
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("suiviExpe"), WAIT);

        // The information tabs: news with their gear's callout, consignee
        // notices, info pro with notices and an anomaly.
        STEP(openTab("HOME_INFO_NETWORK", "infoReseauView"));
        QVERIFY(row());
        checkScene("network news");
        STEP(click(named(screen(), "btnLeftIcon")));
        auto* callout = screen()->property("settingsMenuMobile").value<ui::PopupHost*>();
        QTRY_VERIFY(callout && callout->isOpen());
        checkScene("news callout");
        STEP(click(named(screen(), "btnLeftIcon")));
        QTRY_VERIFY(!callout->isOpen());
        STEP(openTab("HOME_INFO_DESTI", "infoDestiView"));
        QVERIFY(row());
        checkScene("consignee notices");
        STEP(openTab("HOME_INFO_PRO", "infoPro"));
        QVERIFY(row());
        checkScene("info pro");
        STEP(checkNotices(row(awaitsInstruction), "infoProNotif", "infoPro"));
        STEP(checkAnomaly(row(awaitsInstruction), "infoPro"));

        // The server unavailable: its pop-up over the sign-in screen.
        STEP(openTab("HOME_TITLE", "welcomeView"));
        QVERIFY(m_portal.admin(QStringLiteral("unavailable=30")));
        STEP(click(named(screen(), "btnActionDisconnect")));
        ui::PopupHost* serverError = popup(app(), "serverErrorPopup");
        QVERIFY(serverError);
        QTRY_VERIFY_WITH_TIMEOUT(serverError->isOpen(), WAIT);
        if (named(serverError, "txtError")->property("textFormat").toInt() != Qt::PlainText)
            m_faults << QStringLiteral("server error: its text is not plain text");
        checkScene("server error", false);
        STEP(closeWithOk(serverError));
        checkNoFaults();
    }

    // A page that no browser opens, the forgotten-identifier page and the map:
    // the user is told, with the address; OK closes the notice.
    void aPageNoBrowserOpensIsToldOnScreen() {
        runtime::setSystemServices(&m_noBrowser);
        QVERIFY(start(QStringLiteral("AND 13"), QSize(480, 800)));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("loginView"), WAIT);
        const auto checkTold = [this](const char* where) {
            QCOMPARE(m_noBrowser.asked.size(), 1);
            ui::PopupHost* notice = popup(screen(), "linkErrorPopup");
            QVERIFY2(notice, where);
            QTRY_VERIFY2(notice->isOpen(), where);
            const QString text = named(notice, "txtError")->property("text").toString();
            QVERIFY2(text.startsWith(QLatin1String("No browser could open this page")),
                     qPrintable(text));
            QVERIFY2(text.endsWith(u'\n' + m_noBrowser.asked.first().toString(QUrl::FullyEncoded)),
                     qPrintable(text));
            checkScene(where, false);
            closeWithOk(notice);
            QVERIFY(screen()->isEnabled());
            m_noBrowser.asked.clear();
        };
        STEP(click(named(screen(), "forgottenId")));
        STEP(checkTold("forgotten identifiers"));

        STEP(signIn(e2e::PELLA_USER, e2e::PELLA_PASSWORD));
        STEP(openTab("HOME_MY_EXPEDITIONS", "suiviExpe"));
        STEP(click(named(row(awaitsInstruction), "suiviGroup")));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("infoAnomalieView"), WAIT);
        STEP(click(named(screen(), "mapButton")));
        STEP(checkTold("map"));
        checkNoFaults();
    }
};

QTEST_MAIN(TstE2eServerText)
#include "tst_E2eServerText.moc"
