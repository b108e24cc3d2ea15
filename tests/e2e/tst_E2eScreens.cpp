// The app as a user sees it, against the demo portal started on a loopback
// port: the sign-in screen, a refused password, a remembered sign-in that the
// next start fills in, the home screen with the brand's theme and one tile per
// area, BACK signing off, a sign-off that leaves nothing typed behind (also
// with the portal stopped), a lost session and an unavailable server heard
// once, swipes and keys kept from a screen under a pop-up, refreshes that
// leave the badges alone; on the desktop and, with the runtime's mobile
// override, on a phone held upright and turned.

#include <QDirIterator>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <algorithm>
#include <functional>

#include "e2e/AppDriver.h"
#include "e2e/DemoDataSet.h"
#include "platform/container/Container.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/ButtonBarHost.h"
#include "platform/ui/PopupHost.h"
#include "platform/ui/ViewNavigator.h"
#include "shell/ViewNavigatorCustom.h"
#include "shell/theme/NimbiColorUtils.h"
#include "shell/theme/NimbiIconFactory.h"
#include "shell/util/Brand.h"
#include "shell/views/pms/WelcomePM.h"

using namespace nimbi;

using e2e::PELLA_PASSWORD;
using e2e::PELLA_USER;
using e2e::TOVAL_PASSWORD;
using e2e::TOVAL_USER;

class TstE2eScreens : public QObject, e2e::AppDriver {
    Q_OBJECT

    // The active screen is enabled and nothing covers it.
    bool screenTakesInput() const {
        bool takes = false;
        return screen() && screen()->isEnabled() &&
               QMetaObject::invokeMethod(screen(), "takesInput", Qt::DirectConnection,
                                         Q_RETURN_ARG(bool, takes)) &&
               takes;
    }

    ui::PopupHost* popup(QObject* owner, const char* name) const {
        return owner ? owner->findChild<ui::PopupHost*>(QString::fromLatin1(name)) : nullptr;
    }
    void signIn(const QString& user, const QString& password, bool remember) {
        QVERIFY(screenIs("loginView"));
        type(inScreen("txtUsername"), user);
        type(inScreen("txtPassword"), password);
        QQuickItem* box = inScreen("chkRemember");
        if (box->property("checked").toBool() != remember) click(box);
        QCOMPARE(box->property("checked").toBool(), remember);
        // ENTER signs in, as the submit button does (which a turned phone may
        // only show once the form is scrolled).
        QTest::keyClick(window(), Qt::Key_Return);
    }
    // The calls a portal has logged so far (one line each after the first).
    static int calls(const e2e::PortalProcess& portal) {
        return int(portal.output().count('\n')) - 1;
    }
    static int calls(const e2e::PortalProcess& portal, const char* operation) {
        int n = 0;
        for (const QByteArray& line : portal.output().split('\n'))
            if (line.startsWith(QByteArray(operation) + ' ')) ++n;
        return n;
    }
    // The rounds of list requests that `portal` has answered: a sign-in asks
    // for every list of the home screen once (the shipments twice), and each
    // round of timed refreshes asks for them again.
    static int listRounds(const e2e::PortalProcess& portal) {
        return std::min({calls(portal, "findAllByFilterDTO") / 2, calls(portal, "countInfoPro"),
                         calls(portal, "findListInformationDestinataire"),
                         calls(portal, "findListInformationTransport")});
    }
    // Whether `holds` stays true for `ms`, looked at every few milliseconds;
    // false as soon as it does not.
    static bool holdsFor(const std::function<bool()>& holds, int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            if (!holds()) return false;
            QTest::qWait(50);
        }
        return holds();
    }
    // The refresh period of the fast portal's data set.
    static constexpr int FAST_REFRESH_MS = 1000;
    // The demo data set with every refresh period at `seconds`, in the test's
    // folder.
    QString dataWithRefresh(int seconds) {
        QJsonObject data = e2e::demoDataSet();
        e2e::setWebParameters(data, [seconds](const QString& key) -> std::optional<double> {
            if (key.startsWith(QLatin1String("REFRESH_"))) return seconds;
            return std::nullopt;
        });
        return e2e::writeDataSet(data,
                                 m_dir.filePath(QStringLiteral("refresh-%1s.json").arg(seconds)));
    }
    // A portal of its own, on the demo data set with 1 s refresh periods.
    bool startFastPortal(e2e::PortalProcess& portal) {
        const QString data = dataWithRefresh(FAST_REFRESH_MS / 1000);
        return !data.isEmpty() && portal.start({QStringLiteral("--settings"),
                                                qEnvironmentVariable("NIMBI_SOURCE_DIR") +
                                                    QStringLiteral("/config/nimbi.ini"),
                                                QStringLiteral("--data"), data});
    }
    // A horizontal swipe across the window's middle, by mouse.
    void swipe(int dx) {
        const QPoint from(window()->width() / 2 - dx / 2, window()->height() / 2);
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 4; ++i) QTest::mouseMove(window(), from + QPoint(dx * i / 4, 0), 10);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, from + QPoint(dx, 0), 10);
    }

    // Every file under `root` that holds `text`.
    static QStringList filesHolding(const QString& root, const QByteArray& text) {
        QStringList found;
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(text)) found << f.fileName();
        }
        return found;
    }

private slots:
    // The portal logs its calls: the tests count them.
    void initTestCase() { setUpWithDemoData(true); }
    void cleanupTestCase() { tearDown(); }
    void cleanup() { QVERIFY(m_portal.admin(QStringLiteral("clear=1"))); }

    // Desktop: the sign-in screen without menu, empty fields; a refused password
    // opens the pop-up with the worded fault, OK closes it.
    void signInScreenAndRefusedPassword() {
        // The brands' sites come from the settings at start.
        shell::Brand::tovaline()->setSite(QString());
        QVERIFY(start(QStringLiteral("LNX 12"), QSize(1024, 700)));
        QCOMPARE(shell::Brand::tovaline()->site(), QStringLiteral("https://www.tovaline.example/"));
        QVERIFY(!app()->menu()->isVisible());
        QCOMPARE(inScreen("txtUsername")->property("text").toString(), QString());
        QVERIFY(!inScreen("chkRemember")->property("checked").toBool());
        QCOMPARE(shell::NimbiColorUtils::getInstance()->currentBrand(), QStringLiteral("PELLA"));

        signIn(PELLA_USER, QStringLiteral("not-the-password"), false);
        ui::PopupHost* error = popup(screen(), "errorPopup");
        QVERIFY(error);
        QTRY_VERIFY_WITH_TIMEOUT(error->isOpen(), WAIT);
        auto* text = error->findChild<QQuickItem*>(QStringLiteral("txtError"));
        // The portal's refusal, worded: a sentence, not a key or a code.
        const QString shown = text->property("text").toString();
        QVERIFY2(shown.contains(QStringLiteral("password"), Qt::CaseInsensitive) &&
                     !shown.contains(QStringLiteral("ERROR_")),
                 qPrintable(shown));
        QVERIFY(!screen()->isEnabled());
        click(error->findChild<QQuickItem*>(QStringLiteral("errorPopupOkButton")));
        QTRY_VERIFY(!error->onStage());
        QVERIFY(screen()->isEnabled());
        QVERIFY(screenIs("loginView"));
    }

    // Desktop, without remember-me: signing off brings a new sign-in screen
    // that holds nothing of the last user; pressing "Sign in" sends nothing.
    void signOffLeavesNothingBehind() {
        signIn(PELLA_USER, PELLA_PASSWORD, false);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("welcomeView"), WAIT);
        click(inScreen("btnActionDisconnect"));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("loginView"), WAIT);
        QCOMPARE(app()->loginNavigator()->length(), 1);
        QCOMPARE(inScreen("txtUsername")->property("text").toString(), QString());
        QCOMPARE(inScreen("txtPassword")->property("text").toString(), QString());
        QVERIFY(!inScreen("chkRemember")->property("checked").toBool());
        // The lists' requests asked before the sign-off may still be on their way.
        QTest::qWait(1000);
        const int before = calls(m_portal);
        // On a loaded machine the sign-off's lock or overlay may still hold the
        // screen's input: press ENTER once the screen takes it.
        QTRY_VERIFY_WITH_TIMEOUT(screenTakesInput(), WAIT);
        QTest::keyClick(window(), Qt::Key_Return);
        ui::PopupHost* error = popup(screen(), "errorPopup");
        QTRY_VERIFY(error->isOpen());
        QTest::qWait(500);
        QCOMPARE(calls(m_portal), before);
        click(error->findChild<QQuickItem*>(QStringLiteral("errorPopupOkButton")));
        QTRY_VERIFY(!error->onStage());
        stop();
    }

    // A sign-off while the portal is stopped still signs the user off.
    void signOffWithThePortalStopped() {
        e2e::PortalProcess own;
        QVERIFY(own.start(
            {QStringLiteral("--settings"),
             qEnvironmentVariable("NIMBI_SOURCE_DIR") + QStringLiteral("/config/nimbi.ini"),
             QStringLiteral("--quiet")}));
        QVERIFY(start(QStringLiteral("LNX 12"), QSize(1024, 700), &own));
        signIn(PELLA_USER, PELLA_PASSWORD, false);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("welcomeView"), WAIT);
        own.stop();
        click(inScreen("btnActionDisconnect"));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("loginView"), WAIT);
        QCOMPARE(inScreen("txtPassword")->property("text").toString(), QString());
        stop();
    }

    // Desktop, remember-me: the home screen in the brand's theme with its logos,
    // one tile per area (info pro for a user holding it), the menu along the left
    // edge with its home item; the password only in the secure store. Each area
    // opened from the menu shows its action bar at once; the menu leads home,
    // and the sign-off brings back the remembered record, as at start.
    void rememberedSignInShowsHome() {
        QVERIFY(start(QStringLiteral("LNX 12"), QSize(1024, 700)));
        signIn(TOVAL_USER, TOVAL_PASSWORD, true);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("welcomeView"), WAIT);
        QCOMPARE(shell::NimbiColorUtils::getInstance()->currentBrand(), QStringLiteral("TOVAL"));
        QVERIFY(shell::NimbiIconFactory::getInstance()->logo().toString().contains(
            QStringLiteral("tovaline")));
        for (const char* tile : {"SuiviExpeIcon", "infoReseauIcon", "infoDestiIcon", "infoProIcon"})
            QVERIFY2(inScreen(tile) && inScreen(tile)->isVisible(), tile);
        QCOMPARE(inScreen("SuiviExpeIcon")->property("count").toString(), QString());
        // The info pro model reports the user's shipments with anomalies: the
        // tile and the menu badge show the count.
        QTRY_VERIFY_WITH_TIMEOUT(!inScreen("infoProIcon")->property("count").toString().isEmpty(),
                                 WAIT);
        const QString proCount = inScreen("infoProIcon")->property("count").toString();
        const QVariantList items = app()->menu()->dataProvider().toList();
        QObject* proItem = nullptr;
        for (const QVariant& v : items)
            if (v.value<QObject*>()->property("label").toString() ==
                inScreen("infoProIcon")->property("labelButton").toString())
                proItem = v.value<QObject*>();
        QVERIFY(proItem);
        QTRY_COMPARE(proItem->property("count").toString(), proCount);
        QVERIFY(proItem->property("hasCounter").toBool());
        QTRY_VERIFY(app()->menu()->isVisible());
        QCOMPARE(app()->menu()->property("orientation").toString(), QStringLiteral("vertical"));
        QCOMPARE(app()->menu()->x(), 0.0);
        QCOMPARE(app()->menu()->width(), window()->width() / 10.0);
        QCOMPARE(app()->tabbedNavigator()->x(), app()->menu()->width());
        QCOMPARE(app()->menu()->count(), 6);

        // A tile opens its area's tab (two deferred steps later); the menu shows
        // the same tab and another pick of the menu changes it again.
        click(inScreen("infoDestiIcon"));
        QTRY_VERIFY_WITH_TIMEOUT(
            screen() && screen()->property("viewID").toString() == QLatin1String("infoDestiView"),
            WAIT);
        QCOMPARE(app()->tabbedNavigator()->selectedIndex(), 3);
        QTRY_VERIFY(app()->menu()->isVisible());
        click(app()->menu()->buttonAt(1));  // my shipments: menu index = tab index
        QTRY_VERIFY_WITH_TIMEOUT(
            screen() && screen()->property("viewID").toString() == QLatin1String("suiviExpeView"),
            WAIT);
        QCOMPARE(app()->tabbedNavigator()->selectedIndex(), 1);

        // The tutorial of my shipments: the overlay shows the screen's desktop
        // page; quitting it ends the tutorial.
        events::Event tutorial(QStringLiteral("tutorial"));
        events::EventDispatcher::dispatchEvent(app(), tutorial);
        QVERIFY(app()->tutoVisible());
        QTRY_VERIFY(app()->tutoView()->isVisible());
        QTRY_VERIFY(app()->tutoView()->findChild<QQuickItem*>(
            QStringLiteral("tutorialSuiviExpeDesktopView")));
        events::Event quit(QStringLiteral("quitTuto"));
        events::EventDispatcher::dispatchEvent(app()->tutoView(), quit);
        QVERIFY(!app()->tutoVisible());
        QTRY_VERIFY(!app()->tutoView()->isVisible());

        QTRY_COMPARE(m_secure.entries().value(TOVAL_USER), TOVAL_PASSWORD);
        storage::LocalStore::flushAll();
        QCOMPARE(filesHolding(m_dir.path(), TOVAL_PASSWORD.toUtf8()), QStringList());
        QCOMPARE(filesHolding(QDir::homePath(), TOVAL_PASSWORD.toUtf8()), QStringList());

        // Each area from the menu: its screen comes under its action bar, drawn
        // at once, without the window being resized.
        const char* areas[] = {"suiviExpeView", "infoNetworkView", "infoDestiView", "infoProView"};
        for (int tab = 1; tab <= 4; ++tab) {
            click(app()->menu()->buttonAt(tab));
            QTRY_VERIFY_WITH_TIMEOUT(
                screen() && screen()->isActive() &&
                    screen()->property("viewID").toString() == QLatin1String(areas[tab - 1]),
                WAIT);
            QCOMPARE(app()->tabbedNavigator()->selectedIndex(), tab);
            ui::ActionBar* bar = app()->navigatorAt(tab)->actionBar();
            QVERIFY2(bar->isVisible() && bar->height() > 0, areas[tab - 1]);
            QCOMPARE(screen()->y(), bar->height());
            QCOMPARE(bar->title(), screen()->title());
        }
        // Home from the menu, then the disconnect button.
        click(app()->menu()->buttonAt(0));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("welcomeView"), WAIT);
        QCOMPARE(app()->tabbedNavigator()->selectedIndex(), 0);
        click(inScreen("btnActionDisconnect"));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("loginView"), WAIT);
        QTRY_COMPARE(inScreen("txtUsername")->property("text").toString(), TOVAL_USER);
        QTRY_COMPARE(inScreen("txtPassword")->property("text").toString(), TOVAL_PASSWORD);
        QVERIFY(inScreen("chkRemember")->property("checked").toBool());
        stop();
    }

    // A phone held upright: the next start fills the form from what was
    // remembered, the theme is the remembered brand's from the first screen; the
    // menu is a strip along the bottom; BACK on the home screen signs off.
    void nextStartFillsFormAndBackSignsOff() {
        QVERIFY(start(QStringLiteral("AND 13"), QSize(480, 800)));
        QCOMPARE(shell::NimbiColorUtils::getInstance()->currentBrand(), QStringLiteral("TOVAL"));
        QTRY_COMPARE(inScreen("txtUsername")->property("text").toString(), TOVAL_USER);
        QTRY_COMPARE(inScreen("txtPassword")->property("text").toString(), TOVAL_PASSWORD);
        QVERIFY(inScreen("chkRemember")->property("checked").toBool());

        click(inScreen("submitButton"));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("welcomeView"), WAIT);
        QTRY_VERIFY(app()->menu()->isVisible());
        QCOMPARE(app()->menu()->property("orientation").toString(), QStringLiteral("horizontal"));
        QCOMPARE(app()->menu()->y(), 800 - 80.0);
        QCOMPARE(app()->menu()->height(), 80.0);
        QCOMPARE(app()->tabbedNavigator()->height(), 720.0);
        QCOMPARE(app()->menu()->count(), 6);

        // The soft keyboard takes the menu away while it shows.
        runtime::Platform::instance().setKeyboardRectOverride(QRectF(0, 500, 480, 300));
        QTRY_VERIFY(!app()->menu()->isVisible());
        QCOMPARE(app()->tabbedNavigator()->height(), 800.0);
        runtime::Platform::instance().setKeyboardRectOverride(std::nullopt);
        QTRY_VERIFY(app()->menu()->isVisible());
        QTRY_COMPARE(app()->tabbedNavigator()->height(), 720.0);

        QTest::keyClick(window(), Qt::Key_Back);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("loginView"), WAIT);
        QTRY_VERIFY(!app()->menu()->isVisible());
        stop();
    }

    // A phone: a swipe and BACK over an open pop-up act on nothing beneath:
    // the refused sign-in's pop-up keeps the form, the server-error pop-up
    // keeps the home screen from signing off.
    void swipeAndBackOverAPopUpActOnNothing() {
        QVERIFY(start(QStringLiteral("AND 13"), QSize(480, 800)));
        signIn(PELLA_USER, QStringLiteral("not-the-password"), false);
        ui::PopupHost* error = popup(screen(), "errorPopup");
        QTRY_VERIFY_WITH_TIMEOUT(error->isOpen(), WAIT);
        const int logins = calls(m_portal, "login");
        swipe(-300);                              // to the left: what signs in on this screen
        QTest::keyClick(window(), Qt::Key_Back);  // what leaves the app here
        QTest::qWait(500);
        QCOMPARE(calls(m_portal, "login"), logins);
        QVERIFY(screenIs("loginView"));
        QVERIFY(error->isOpen());
        click(error->findChild<QQuickItem*>(QStringLiteral("errorPopupOkButton")));
        QTRY_VERIFY(!error->onStage());

        signIn(PELLA_USER, PELLA_PASSWORD, false);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("welcomeView"), WAIT);
        app()->openServerErrorPopup();
        const int logoffs = calls(m_portal, "logoff");
        swipe(300);  // to the right: what signs off on this screen
        QTest::keyClick(window(), Qt::Key_Back);
        QTest::qWait(500);
        QCOMPARE(calls(m_portal, "logoff"), logoffs);
        QVERIFY(screenIs("welcomeView"));
        app()->closeServerErrorPopup();
        // Uncovered, the screen hears BACK again.
        QTest::keyClick(window(), Qt::Key_Back);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("loginView"), WAIT);
        stop();
    }

    // A turned phone, refreshes every second: the menu stands along the left edge.
    // The portal loses every session: the app signs the user off at the first
    // fault, the fresh sign-in screen shows the notice once, and nothing more
    // goes to the portal.
    void lostSessionSignsOffAndGoesQuiet() {
        e2e::PortalProcess fast;
        QVERIFY(startFastPortal(fast));
        QVERIFY(start(QStringLiteral("AND 13"), QSize(800, 480), &fast));
        signIn(PELLA_USER, PELLA_PASSWORD, false);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("welcomeView"), WAIT);
        QCOMPARE(shell::NimbiColorUtils::getInstance()->currentBrand(), QStringLiteral("PELLA"));
        QTRY_VERIFY(app()->menu()->isVisible());
        QCOMPARE(app()->menu()->property("orientation").toString(), QStringLiteral("vertical"));
        QCOMPARE(app()->menu()->width(), 80.0);
        QTRY_VERIFY_WITH_TIMEOUT(listRounds(fast) >= 2, WAIT);  // a round of refreshes

        QVERIFY(fast.admin(QStringLiteral("dropSessions=1")));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("loginView"), WAIT);
        ui::PopupHost* notice = popup(screen(), "errorPopup");
        QTRY_VERIFY(notice->isOpen());
        QCOMPARE(
            notice->findChild<QQuickItem*>(QStringLiteral("txtError"))->property("text").toString(),
            QStringLiteral("InvalidSession"));
        QSignalSpy closed(notice, &ui::PopupHost::closed);
        QSignalSpy opened(notice, &ui::PopupHost::opened);
        QTest::qWait(500);  // what was still under way has come back
        const int seen = calls(fast);
        // Three refresh periods without a call (the first one ends the wait).
        holdsFor([&] { return calls(fast) == seen; }, 3 * FAST_REFRESH_MS);
        QCOMPARE(calls(fast), seen);
        QVERIFY(notice->isOpen());
        QCOMPARE(closed.count() + opened.count(), 0);
        QCOMPARE(app()->loginNavigator()->length(), 1);
        auto* home = m_app->container()->get<shell::WelcomePM>();
        for (const char* id : {"infoNetworkView", "infoDestiView", "infoProView"})
            QCOMPARE(home->counter(QString::fromLatin1(id)), 0);
        click(notice->findChild<QQuickItem*>(QStringLiteral("errorPopupOkButton")));
        QTRY_VERIFY(!notice->onStage());
        stop();
    }

    // An unavailable server: the sign-off fault signs the user off here and
    // opens the server-error pop-up, once; a sign-in meanwhile shows that
    // pop-up alone.
    void unavailableServerSignsOff() {
        const int rounds = listRounds(m_portal);
        QVERIFY(start(QStringLiteral("AND 13"), QSize(800, 480)));
        signIn(PELLA_USER, PELLA_PASSWORD, false);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("welcomeView"), WAIT);
        // The sign-in's own requests answered first: the sign-off is what
        // meets the unavailable server.
        QVERIFY(test::standsStill(inScreen("btnActionDisconnect")));
        QTRY_VERIFY_WITH_TIMEOUT(listRounds(m_portal) > rounds, WAIT);
        QVERIFY(m_portal.admin(QStringLiteral("unavailable=30")));
        click(inScreen("btnActionDisconnect"));
        ui::PopupHost* serverError = popup(app(), "serverErrorPopup");
        QVERIFY(serverError);
        QTRY_VERIFY_WITH_TIMEOUT(serverError->isOpen(), WAIT);
        const QString shown = serverError->findChild<QQuickItem*>(QStringLiteral("txtError"))
                                  ->property("text")
                                  .toString();
        QVERIFY2(shown.startsWith(QStringLiteral("Server not available\n\n")), qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("jsessionid=")) ||
                     shown.contains(QStringLiteral("jsessionid=***")),
                 qPrintable(shown));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("loginView"), WAIT);
        // The list models' requests fail the same way: still one pop-up.
        QSignalSpy closed(serverError, &ui::PopupHost::closed);
        QTest::qWait(1500);
        QVERIFY(serverError->isOpen());
        QCOMPARE(closed.count(), 0);
        click(serverError->findChild<QQuickItem*>(QStringLiteral("errorPopupOkButton")));
        QTRY_VERIFY(!serverError->onStage());

        // Signing in meanwhile: the server-error pop-up, and no second one.
        signIn(PELLA_USER, PELLA_PASSWORD, false);
        QTRY_VERIFY_WITH_TIMEOUT(serverError->isOpen(), WAIT);
        QTest::qWait(500);
        QVERIFY(!popup(screen(), "errorPopup")->isOpen());
        click(serverError->findChild<QQuickItem*>(QStringLiteral("errorPopupOkButton")));
        QTRY_VERIFY(!serverError->onStage());
        stop();
    }

    // Refreshes every second on a data set that does not change: the portal sends
    // nothing the lists hold, and every badge stays at the data set's count.
    void badgesStayOverRefreshes() {
        e2e::PortalProcess fast;
        QVERIFY(startFastPortal(fast));
        QVERIFY(start(QStringLiteral("LNX 12"), QSize(1024, 700), &fast));
        signIn(PELLA_USER, PELLA_PASSWORD, false);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("welcomeView"), WAIT);
        const char* tiles[] = {"infoReseauIcon", "infoDestiIcon", "infoProIcon"};
        for (const char* tile : tiles)
            QTRY_VERIFY2_WITH_TIMEOUT(!inScreen(tile)->property("count").toString().isEmpty(), tile,
                                      WAIT);
        QStringList first;
        for (const char* tile : tiles) first << inScreen(tile)->property("count").toString();
        const int before = calls(fast, "findListInformationTransport");
        QTRY_VERIFY_WITH_TIMEOUT(calls(fast, "findListInformationTransport") >= before + 3,
                                 WAIT);  // it refreshes
        QStringList later;
        for (const char* tile : tiles) later << inScreen(tile)->property("count").toString();
        QCOMPARE(later, first);
        stop();
    }
};

QTEST_MAIN(TstE2eScreens)
#include "tst_E2eScreens.moc"
