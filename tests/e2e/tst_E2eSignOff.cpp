// Signing off and in again in the real app against the demo portal: a keyboard
// user signs in again as at start; after every kind of sign-off the next user
// finds every tab at its first screen, an empty search form and a sign-in
// screen in the device's language with the remembered record; a lost session
// or an unavailable server met by any request signs off once, and a request
// that fails otherwise never shows as an empty list.

#include "e2e/AppDriver.h"
#include "e2e/DemoDataSet.h"
#include "platform/i18n/ResourceManager.h"
#include "platform/ui/ButtonBarHost.h"
#include "platform/ui/PopupHost.h"
#include "platform/ui/ViewNavigator.h"
#include "shell/ViewNavigatorCustom.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/nimbiutils/ConstantUtils.h"

#include <QAbstractItemModel>

#include <functional>

using namespace nimbi;

using e2e::PELLA_PASSWORD;
using e2e::PELLA_USER;
using e2e::TOVAL_PASSWORD;
using e2e::TOVAL_USER;

class TstE2eSignOff : public QObject, e2e::AppDriver {
    Q_OBJECT

    // A screen counts once it takes input too.
    bool screenIs(const char* name) const override {
        return AppDriver::screenIs(name) && screen()->isEnabled();
    }
    QString viewId() const {
        return screen() ? screen()->property("viewID").toString() : QString();
    }

    // Typed keys only: the user name (the field has the focus at start), TAB,
    // the password, ENTER.
    void signInByKeys(const QString& user, const QString& password) {
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("loginView"), WAIT);
        keys(user);
        QTest::keyClick(window(), Qt::Key_Tab);
        keys(password);
        QCOMPARE(inScreen("txtUsername")->property("text").toString(), user);
        QCOMPARE(inScreen("txtPassword")->property("text").toString(), password);
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("welcomeView"), WAIT);
    }
    // Over what the form holds: the fields typed anew, remember-me as asked.
    void signInOver(const QString& user, const QString& password, bool remember) {
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("loginView"), WAIT);
        type(inScreen("txtUsername"), user);
        type(inScreen("txtPassword"), password);
        QQuickItem* box = inScreen("chkRemember");
        if (box->property("checked").toBool() != remember) click(box);
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("welcomeView"), WAIT);
    }
    // The pop-ups open anywhere in the app, by title.
    QStringList openPopups() const {
        QStringList out;
        for (auto* popup : app()->findChildren<ui::PopupHost*>())
            if (popup->isOpen()) out << popup->property("title").toString();
        return out;
    }
    void closePopups() {
        app()->closeServerErrorPopup();
        if (screenIs("loginView") || AppDriver::screenIs("loginView"))
            if (auto* popup = screen()->findChild<ui::PopupHost*>(QStringLiteral("errorPopup")))
                if (popup->isOpen()) QMetaObject::invokeMethod(screen(), "closeError");
    }
    QObject* model(const char* className) const {
        QObject* found = screen() ? screen()->property("model").value<QObject*>() : nullptr;
        return found && QByteArray(found->metaObject()->className()).endsWith(className) ? found
                                                                                         : nullptr;
    }
    QObject* formPart(const char* name) const {
        QQuickItem* form = inScreen("form");
        QQuickItem* skin = form ? form->property("skinItem").value<QQuickItem*>() : nullptr;
        return skin ? skin->property(name).value<QObject*>() : nullptr;
    }
    int rowCount() const {
        QQuickItem* list = inScreen("mainGroup");
        return list ? list->property("count").toInt() : -1;
    }
    bool lineShown() const {
        QQuickItem* line = inScreen("loadFailedText");
        return line && line->isVisible() && !line->property("text").toString().isEmpty();
    }
    // A shipment row of the active list that has notices, made and shown.
    QQuickItem* rowWithNotices() {
        QQuickItem* list = inScreen("mainGroup");
        for (int i = 0; list && i < rowCount(); ++i) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 0));
            QTest::qWait(20);
            QList<QQuickItem*> todo = list->childItems();
            while (!todo.isEmpty()) {
                QQuickItem* item = todo.takeFirst();
                if (item->objectName() == QLatin1String("nbNotif") && item->isVisible() &&
                    item->mapToScene(QPointF(0, 0)).y() > 0 &&
                    item->mapToScene(QPointF(0, item->height())).y() < window()->height())
                    return item;
                todo += item->childItems();
            }
        }
        return nullptr;
    }
    // From home to the first screen of an area, by its tile.
    void openArea(const char* tile, const char* view) {
        click(inScreen(tile));
        QTRY_VERIFY_WITH_TIMEOUT(viewId() == QLatin1String(view) && screen()->isEnabled(), WAIT);
    }
    // From home to the current shipments of every kind (the kind chosen last is
    // kept across runs), loaded.
    void openShipments() {
        openArea("SuiviExpeIcon", "suiviExpeView");
        QObject* pm = screen()->property("model").value<QObject*>();
        QVERIFY(pm);
        if (!pm->property("isAffineAll").toBool())
            pm->setProperty("currentAffineValue", QStringLiteral("ALL"));
        QTRY_VERIFY_WITH_TIMEOUT(rowCount() > 0 && screen()->isEnabled(), WAIT);
    }
    // From the current shipments: the search with a consignee and a reference,
    // which opens the results.
    void searchWithCriteria(const QString& consignee, const QString& reference) {
        click(inScreen("searchButtonContainer"));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("searchFormExpe"), WAIT);
        formPart("dateFrom")->setProperty("date", QDateTime::currentDateTime().addDays(-60));
        formPart("txtDestName")->setProperty("text", consignee);
        formPart("txtReference")->setProperty("text", reference);
        QMetaObject::invokeMethod(screen(), "search");
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("expeResult"), WAIT);
    }
    // The portal a test case runs against: its own, on the demo data set, with
    // 2 s refreshes of the lists whose periods' keys start with `fast` (none
    // when empty).
    bool startPortal(e2e::PortalProcess& portal, const QString& fast = {}) {
        QJsonObject data = e2e::demoDataSet();
        if (!fast.isEmpty())
            e2e::setWebParameters(data, [fast](const QString& key) -> std::optional<double> {
                if (key.startsWith(fast)) return 2;
                return std::nullopt;
            });
        const QString path = e2e::writeDataSet(
            data, m_dir.filePath(QStringLiteral("data%1.json").arg(fast.toLower())));
        return !path.isEmpty() &&
               portal.start(
                   {QStringLiteral("--settings"),
                    qEnvironmentVariable("NIMBI_SOURCE_DIR") + QStringLiteral("/config/nimbi.ini"),
                    QStringLiteral("--data"), path, QStringLiteral("--quiet")});
    }

private slots:
    void initTestCase() { setUpWithDemoData(); }
    void cleanupTestCase() { tearDown(); }
    void cleanup() {
        stop();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Desktop: the keys that sign in at start sign in again after a sign-off.
    void keyboardSignsInAgain() {
        QVERIFY(start(QStringLiteral("LNX 12"), QSize(1024, 700)));
        signInByKeys(PELLA_USER, PELLA_PASSWORD);
        click(inScreen("btnActionDisconnect"));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("loginView"), WAIT);
        signInByKeys(PELLA_USER, PELLA_PASSWORD);
    }

    // A user searches with a consignee and a reference and is on the results
    // when the session ends; the next user finds every tab at its first
    // screen, a sign-in screen in the device's language (French here, though
    // the record was remembered in Italian) filled with the remembered record,
    // and an empty search form. No pop-up of the search opens on the way.
    void nextUserFindsNothingOfTheLast_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("platform");
        QTest::newRow("disconnect button") << "button"
                                           << "LNX 12";
        QTest::newRow("BACK on home") << "back"
                                      << "AND 13";
        QTest::newRow("lost session") << "lost"
                                      << "LNX 12";
        QTest::newRow("unavailable server") << "unavailable"
                                            << "LNX 12";
    }
    void nextUserFindsNothingOfTheLast() {
        QFETCH(QString, how);
        QFETCH(QString, platform);
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        e2e::PortalProcess portal;
        QVERIFY(startPortal(portal, QStringLiteral("REFRESH_")));
        QVERIFY(start(platform, platform.startsWith("AND") ? QSize(480, 800) : QSize(1024, 700),
                      &portal));
        QCOMPARE(i18n::ResourceManager::getInstance()->locale(), QStringLiteral("fr_FR"));
        signInOver(PELLA_USER, PELLA_PASSWORD, true);
        openShipments();
        searchWithCriteria(QStringLiteral("MARTIN"), QStringLiteral("REF-A"));
        // A record remembered in another language.
        storage::LocalStore::getLocal(shell::ConstantUtils::SHARED_OBJECT_NAME)
            ->setValue(shell::SharedObjectManager::LANGAGE_KEY, QStringLiteral("it_IT"));

        if (how == QLatin1String("button") || how == QLatin1String("back")) {
            click(app()->menu()->buttonAt(0));
            QTRY_VERIFY_WITH_TIMEOUT(screenIs("welcomeView"), WAIT);
            if (how == QLatin1String("button"))
                click(inScreen("btnActionDisconnect"));
            else
                QTest::keyClick(window(), Qt::Key_Back);
        } else {
            // The results refresh every 2 s: one of the requests meets the fault.
            QVERIFY(portal.admin(how == QLatin1String("lost") ? QStringLiteral("dropSessions=1")
                                                              : QStringLiteral("unavailable=60")));
        }
        QTRY_VERIFY_WITH_TIMEOUT(AppDriver::screenIs("loginView"), WAIT);
        QTest::qWait(2500);  // what was under way has come back
        for (int tab = 1; tab < shell::Nimbi::TAB_COUNT; ++tab)
            QVERIFY2(app()->navigatorAt(tab)->length() <= 1, qPrintable(QString::number(tab)));
        QStringList expected;
        if (how == QLatin1String("lost"))
            expected << screen()
                            ->findChild<ui::PopupHost*>(QStringLiteral("errorPopup"))
                            ->property("title")
                            .toString();
        if (how == QLatin1String("unavailable"))
            expected << app()
                            ->findChild<ui::PopupHost*>(QStringLiteral("serverErrorPopup"))
                            ->property("title")
                            .toString();
        QCOMPARE(openPopups(), expected);
        closePopups();
        QVERIFY(portal.admin(QStringLiteral("clear=1")));

        QCOMPARE(i18n::ResourceManager::getInstance()->locale(), QStringLiteral("fr_FR"));
        QTRY_COMPARE(inScreen("txtUsername")->property("text").toString(), PELLA_USER);
        QTRY_COMPARE(inScreen("txtPassword")->property("text").toString(), PELLA_PASSWORD);
        QVERIFY(inScreen("chkRemember")->property("checked").toBool());

        signInOver(TOVAL_USER, TOVAL_PASSWORD, true);
        openShipments();
        QVERIFY(screenIs("suiviExpe"));
        QCOMPARE(app()->expeNavigator()->length(), 1);
        click(inScreen("searchButtonContainer"));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("searchFormExpe"), WAIT);
        QCOMPARE(formPart("txtDestName")->property("text").toString(), QString());
        QCOMPARE(formPart("txtReference")->property("text").toString(), QString());
    }
    // For each area, while the user changes the kind or the type, or pulls, or
    // the results refresh: the portal drops its sessions (one notice and a
    // sign-off) or answers 503 (the server-error pop-up and a sign-off); it
    // stops or answers a broken packet (no sign-off, no pop-up: the list as it
    // was, with its one line where the change had emptied it, never "(0)" and
    // never the text of an empty list).
    void failuresWhileAListLoads_data() {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("fault");
        const QList<QPair<const char*, QStringList>> rows{
            {"shipments kind", {"dropped", "stopped", "malformed"}},
            {"consignee notices type", {"dropped", "stopped"}},
            {"info pro notices type", {"dropped", "stopped"}},
            {"shipment notices type", {"dropped", "malformed"}},
            {"result notices type", {"unavailable", "stopped"}},
            {"results refresh", {"dropped", "stopped"}},
            {"info pro pull", {"dropped", "stopped"}},
            {"network news pull", {"dropped"}},
        };
        for (const auto& [area, faults] : rows)
            for (const QString& fault : faults)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(area, fault)))
                    << QString::fromLatin1(area) << fault;
    }
    void failuresWhileAListLoads() {
        QFETCH(QString, area);
        QFETCH(QString, fault);
        const bool refresh = area == QLatin1String("results refresh");
        e2e::PortalProcess portal;
        // Only the results refresh on their own: they meet the fault first.
        QVERIFY(startPortal(portal, refresh ? QStringLiteral("REFRESH_EXPE_S") : QString()));
        QVERIFY(start(QStringLiteral("LNX 12"), QSize(1024, 700), &portal));
        signInOver(PELLA_USER, PELLA_PASSWORD, false);

        // To the screen, its list loaded; `act` is what the user does next.
        std::function<void()> act;
        bool emptied = true;  // the action empties the list before it asks
        auto typeButton = [this](int index) {
            auto* bar = qobject_cast<ui::ButtonBarHost*>(inScreen("buttonBar"));
            return bar ? bar->buttonAt(index) : nullptr;
        };
        auto notices = [this](const char* list, const char* tile, const char* view,
                              const char* notif) {
            if (QLatin1String(tile) == QLatin1String("SuiviExpeIcon"))
                openShipments();
            else
                openArea(tile, view);
            QTRY_VERIFY_WITH_TIMEOUT(rowCount() > 0, WAIT);
            if (QLatin1String(list) == QLatin1String("results")) {
                searchWithCriteria(QString(), QString());
                QTRY_VERIFY_WITH_TIMEOUT(rowCount() > 0, WAIT);
            }
            QQuickItem* counter = rowWithNotices();
            QVERIFY(counter);
            click(counter);
            QTRY_VERIFY_WITH_TIMEOUT(screenIs(notif) && rowCount() > 0, WAIT);
        };
        if (area == QLatin1String("shipments kind")) {
            openShipments();
            click(inScreen("settingsButton"));
            QQuickItem* panel = inScreen("suiviExpeSettingMenu");
            QTRY_VERIFY(panel && panel->isVisible());
            act = [this, panel] {
                click(panel->findChild<QQuickItem*>(QStringLiteral("affineEnl")));
            };
        } else if (area == QLatin1String("consignee notices type")) {
            openArea("infoDestiIcon", "infoDestiView");
            QTRY_VERIFY_WITH_TIMEOUT(rowCount() > 0, WAIT);
            act = [this, typeButton] { click(typeButton(0)); };
        } else if (area == QLatin1String("info pro notices type")) {
            notices("info pro", "infoProIcon", "infoProView", "infoProNotif");
            act = [this, typeButton] { click(typeButton(0)); };
        } else if (area == QLatin1String("shipment notices type")) {
            notices("shipments", "SuiviExpeIcon", "suiviExpeView", "suiviExpeNotif");
            act = [this, typeButton] { click(typeButton(2)); };
        } else if (area == QLatin1String("result notices type")) {
            notices("results", "SuiviExpeIcon", "suiviExpeView", "expeResultNotif");
            act = [this, typeButton] { click(typeButton(2)); };
        } else if (refresh) {
            openShipments();
            searchWithCriteria(QString(), QString());
            QTRY_VERIFY_WITH_TIMEOUT(rowCount() > 0, WAIT);
            act = [] { QTest::qWait(3000); };  // the timer's next refresh
            emptied = false;
        } else {
            const bool pro = area == QLatin1String("info pro pull");
            openArea(pro ? "infoProIcon" : "infoReseauIcon",
                     pro ? "infoProView" : "infoNetworkView");
            QTRY_VERIFY_WITH_TIMEOUT(rowCount() > 0, WAIT);
            act = [this] { QMetaObject::invokeMethod(screen(), "refreshData"); };
            emptied = false;
        }
        QTest::qWait(500);  // the screen's own requests have come back
        const int rows = rowCount();
        const QString title = screen()->title();
        const ui::View* shown = screen();

        if (fault == QLatin1String("stopped"))
            portal.stop();
        else
            QVERIFY(portal.admin(
                fault == QLatin1String("dropped")       ? QStringLiteral("dropSessions=1")
                : fault == QLatin1String("unavailable") ? QStringLiteral("unavailable=60")
                                                        : QStringLiteral("malformed=1")));
        act();

        if (fault == QLatin1String("dropped") || fault == QLatin1String("unavailable")) {
            QTRY_VERIFY_WITH_TIMEOUT(AppDriver::screenIs("loginView"), WAIT);
            QTest::qWait(1000);
            const char* notice =
                fault == QLatin1String("dropped") ? "errorPopup" : "serverErrorPopup";
            auto* popup = fault == QLatin1String("dropped")
                              ? screen()->findChild<ui::PopupHost*>(QLatin1String(notice))
                              : app()->findChild<ui::PopupHost*>(QLatin1String(notice));
            QVERIFY(popup && popup->isOpen());
            QCOMPARE(openPopups(), QStringList{popup->property("title").toString()});
            return;
        }
        // Not signed off: the same screen, its list failed.
        QTest::qWait(2000);
        QCOMPARE(screen(), shown);
        QCOMPARE(openPopups(), QStringList());
        if (emptied) {
            QTRY_VERIFY_WITH_TIMEOUT(lineShown(), WAIT);
            QCOMPARE(rowCount(), 0);
            QVERIFY2(!screen()->title().contains(QStringLiteral("(0)")),
                     qPrintable(screen()->title()));
            QQuickItem* empty = inScreen("emptyText");
            QVERIFY(!empty || !empty->isVisible());
        } else {
            QCOMPARE(rowCount(), rows);
            QCOMPARE(screen()->title(), title);
            QVERIFY(!lineShown());
        }
    }
};

QTEST_MAIN(TstE2eSignOff)
#include "tst_E2eSignOff.moc"
