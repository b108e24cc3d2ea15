// The app as a user sees it, against the demo portal started on a loopback
// port: the sign-in screen, a refused password, a remembered sign-in that the
// next start fills in, the home screen with the brand's theme and one tile per
// area, BACK signing off, a lost session and an unavailable server; on the
// desktop and, with the runtime's mobile override, on a phone held upright and
// turned.

#include <QDirIterator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "app/AppModule.h"
#include "e2e/PortalProcess.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Platform.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/MemorySecureStore.h"
#include "platform/ui/ButtonBarHost.h"
#include "platform/ui/PopupHost.h"
#include "platform/ui/TabbedNavigator.h"
#include "platform/ui/View.h"
#include "shell/Nimbi.h"
#include "shell/ViewNavigatorCustom.h"
#include "shell/nimbiutils/NimbiColorUtils.h"
#include "shell/nimbiutils/NimbiIconFactory.h"
#include "shell/util/Brand.h"
#include "shell/views/AppRunner.h"

using namespace nimbi;

namespace {
const QString PELLA_USER = QStringLiteral("demo.pella");
const QString PELLA_PASSWORD = QStringLiteral("Pella-Demo-1");
const QString TOVAL_USER = QStringLiteral("demo.toval");
const QString TOVAL_PASSWORD = QStringLiteral("Toval-Demo-1");
constexpr int WAIT = 20000;
}  // namespace

class TstE2eScreens : public QObject {
    Q_OBJECT

    e2e::PortalProcess m_portal;
    QTemporaryDir m_dir;
    storage::MemorySecureStore m_secure;
    std::unique_ptr<shell::AppRunner> m_app;

    bool start(const QString& platform, QSize size) {
        runtime::Platform::instance().setVersionOverride(platform);
        m_app = std::make_unique<shell::AppRunner>();
        QString error;
        const QUrl endpoint(m_portal.url());
        if (!m_app->start(
                {qEnvironmentVariable("NIMBI_SOURCE_DIR") + QStringLiteral("/config/nimbi.ini"),
                 QStringLiteral("http://127.0.0.1:%1").arg(endpoint.port()), nimbi::app::MAIN_QML},
                &error)) {
            qWarning().noquote() << error;
            return false;
        }
        m_app->window()->resize(size);
        return QTest::qWaitForWindowExposed(m_app->window()) &&
               QTest::qWaitFor([this] { return screen() && screen()->isActive(); }, WAIT);
    }
    void stop() {
        m_app.reset();
        runtime::Platform::instance().clearOverrides();
    }

    QQuickWindow* window() const { return m_app->window(); }
    shell::Nimbi* app() const { return m_app->application(); }
    ui::View* screen() const {
        return app() && app()->tabbedNavigator() ? app()->tabbedNavigator()->activeView() : nullptr;
    }
    bool screenIs(const char* name) const {
        return screen() && screen()->objectName() == QLatin1String(name) && screen()->isActive();
    }
    QQuickItem* inScreen(const char* name) const {
        return screen() ? screen()->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    }
    ui::PopupHost* popup(QObject* owner, const char* name) const {
        return owner ? owner->findChild<ui::PopupHost*>(QString::fromLatin1(name)) : nullptr;
    }
    void click(QQuickItem* item) {
        QVERIFY(item);
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, {}, c.toPoint());
    }
    void type(const char* field, const QString& text) {
        QQuickItem* input = inScreen(field);
        QVERIFY(input);
        click(input);
        input->setProperty("text", QString());
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Press, window(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, window(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
        QCOMPARE(input->property("text").toString(), text);
    }
    void signIn(const QString& user, const QString& password, bool remember) {
        QVERIFY(screenIs("loginView"));
        type("txtUsername", user);
        type("txtPassword", password);
        QQuickItem* box = inScreen("chkRemember");
        if (box->property("checked").toBool() != remember) click(box);
        QCOMPARE(box->property("checked").toBool(), remember);
        // ENTER signs in, as the submit button does (which a turned phone may
        // only show once the form is scrolled).
        QTest::keyClick(window(), Qt::Key_Return);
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
    void initTestCase() {
        nimbi::app::registerQmlTypes();
        QVERIFY(m_dir.isValid());
        const QString src = qEnvironmentVariable("NIMBI_SOURCE_DIR");
        QVERIFY(m_portal.start({QStringLiteral("--settings"),
                                src + QStringLiteral("/config/nimbi.ini"), QStringLiteral("--data"),
                                src + QStringLiteral("/tools/demo-portal/data/demo.json"),
                                QStringLiteral("--quiet")}));
        storage::LocalStore::setStorageDirectory(m_dir.path());
        storage::SecureStore::setDefaultStore(&m_secure);
    }
    void cleanupTestCase() {
        stop();
        storage::SecureStore::setDefaultStore(nullptr);
        m_portal.stop();
    }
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

    // Desktop, remember-me: the home screen in the brand's theme with its logos,
    // one tile per area (info pro for a user holding it), the menu along the left
    // edge without a home item; the password only in the secure store.
    void rememberedSignInShowsHome() {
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
        QCOMPARE(app()->menu()->count(), 5);

        // A tile opens its area's tab (two deferred steps later); the menu shows
        // the same tab and another pick of the menu changes it again.
        click(inScreen("infoDestiIcon"));
        QTRY_VERIFY_WITH_TIMEOUT(
            screen() && screen()->property("viewID").toString() == QLatin1String("infoDestiView"),
            WAIT);
        QCOMPARE(app()->tabbedNavigator()->selectedIndex(), 3);
        QTRY_VERIFY(app()->menu()->isVisible());
        click(app()->menu()->buttonAt(0));  // no home item on the desktop: my shipments
        QTRY_VERIFY_WITH_TIMEOUT(
            screen() && screen()->property("viewID").toString() == QLatin1String("suiviExpeView"),
            WAIT);
        QCOMPARE(app()->tabbedNavigator()->selectedIndex(), 1);

        // The tutorial asked for on the current shipments, which have a page:
        // the overlay covers the window; quitting it ends the tutorial.
        events::Event tutorial(QStringLiteral("tutorial"));
        events::EventDispatcher::dispatchEvent(app(), tutorial);
        QVERIFY(app()->tutoVisible());
        QTRY_VERIFY(app()->tutoView()->isVisible());
        events::Event quit(QStringLiteral("quitTuto"));
        events::EventDispatcher::dispatchEvent(app()->tutoView(), quit);
        QVERIFY(!app()->tutoVisible());
        QTRY_VERIFY(!app()->tutoView()->isVisible());

        QTRY_COMPARE(m_secure.entries().value(TOVAL_USER), TOVAL_PASSWORD);
        storage::LocalStore::flushAll();
        QCOMPARE(filesHolding(m_dir.path(), TOVAL_PASSWORD.toUtf8()), QStringList());
        QCOMPARE(filesHolding(QDir::homePath(), TOVAL_PASSWORD.toUtf8()), QStringList());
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

    // A turned phone: the menu stands along the left edge. The portal loses
    // every session: the next call (the sign-off) brings a fresh sign-in screen
    // with the lost-session notice.
    void lostSessionBackToSignIn() {
        QVERIFY(start(QStringLiteral("AND 13"), QSize(800, 480)));
        signIn(PELLA_USER, PELLA_PASSWORD, false);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("welcomeView"), WAIT);
        QCOMPARE(shell::NimbiColorUtils::getInstance()->currentBrand(), QStringLiteral("PELLA"));
        QVERIFY(!inScreen("infoProIcon") || inScreen("infoProIcon")->isVisible());
        QTRY_VERIFY(app()->menu()->isVisible());
        QCOMPARE(app()->menu()->property("orientation").toString(), QStringLiteral("vertical"));
        QCOMPARE(app()->menu()->width(), 80.0);

        QVERIFY(m_portal.admin(QStringLiteral("dropSessions=1")));
        click(inScreen("btnActionDisconnect"));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("loginView"), WAIT);
        ui::PopupHost* notice = popup(screen(), "errorPopup");
        QTRY_VERIFY(notice->isOpen());
        QCOMPARE(
            notice->findChild<QQuickItem*>(QStringLiteral("txtError"))->property("text").toString(),
            QStringLiteral("InvalidSession"));
        // Every list model's next request meets the lost session too; each time
        // the notice comes back until the user has closed the last one.
        QTest::qWait(1500);
        for (int i = 0; i < 10 && notice->isOpen(); ++i) {
            click(notice->findChild<QQuickItem*>(QStringLiteral("errorPopupOkButton")));
            QTRY_VERIFY(!notice->onStage());
            QTest::qWait(300);
        }
        QVERIFY(!notice->isOpen());
        // One sign-in screen over the home screen, however many faults came.
        QVERIFY(app()->loginNavigator()->length() <= 3);
    }

    // An unavailable server: the sign-off fault signs the user off here and
    // opens the server-error pop-up.
    void unavailableServerSignsOff() {
        QVERIFY(screenIs("loginView"));
        signIn(PELLA_USER, PELLA_PASSWORD, false);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("welcomeView"), WAIT);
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
        // The list models' requests fail the same way; the user closes what comes.
        QTest::qWait(1500);
        for (int i = 0; i < 10 && serverError->isOpen(); ++i) {
            click(serverError->findChild<QQuickItem*>(QStringLiteral("errorPopupOkButton")));
            QTRY_VERIFY(!serverError->onStage());
            QTest::qWait(300);
        }
        QVERIFY(!serverError->isOpen());
        stop();
    }
};

QTEST_MAIN(TstE2eScreens)
#include "tst_E2eScreens.moc"
