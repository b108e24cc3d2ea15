// The app with a keychain that never answers (a prompt nobody answers),
// against the demo portal: the sign-in goes on, the user is told once that
// the password was not kept, and the next start's "sign in at start-up" waits
// for the user instead of signing in without a password.

#include "e2e/AppDriver.h"
#include "platform/container/Container.h"
#include "platform/i18n/ResourceManager.h"
#include "platform/ui/PopupHost.h"

using namespace nimbi;

class TstE2eKeychain : public QObject, e2e::AppDriver {
    Q_OBJECT

    ui::PopupHost* popup(QObject* owner, const char* name) const {
        return owner ? owner->findChild<ui::PopupHost*>(QString::fromLatin1(name)) : nullptr;
    }
    void tick(const char* name, bool on) {
        QQuickItem* box = inScreen(name);
        QVERIFY(box);
        if (box->property("checked").toBool() != on) click(box);
        QCOMPARE(box->property("checked").toBool(), on);
    }
    void signIn(bool remember, bool atStartUp) {
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("loginView"), WAIT);
        type(inScreen("txtUsername"), e2e::PELLA_USER);
        type(inScreen("txtPassword"), e2e::PELLA_PASSWORD);
        tick("chkRemember", remember);
        tick("chkAutoLogin", atStartUp);
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("welcomeView"), WAIT);
    }

private slots:
    void initTestCase() {
        setUpWithDemoData();
        m_secure.setAnswering(false);
        m_secure.setTimeLimit(std::chrono::milliseconds(500));
    }
    void cleanupTestCase() { tearDown(); }

    void passwordNotKeptIsToldOnce() {
        QVERIFY(start(QStringLiteral("LNX 12"), QSize(1024, 700)));
        signIn(true, true);
        ui::PopupHost* notice = popup(app(), "noticePopup");
        QVERIFY(notice);
        QTRY_VERIFY_WITH_TIMEOUT(notice->isOpen(), WAIT);
        auto* text = notice->findChild<QQuickItem*>(QStringLiteral("txtNotice"));
        QVERIFY(text);
        QCOMPARE(text->property("text").toString(), i18n::ResourceManager::getInstance()->getString(
                                                        QStringLiteral("LOGIN_PASSWORD_NOT_KEPT")));
        click(notice->findChild<QQuickItem*>(QStringLiteral("noticeOkButton")));
        QTRY_VERIFY(!notice->isOpen());
        QVERIFY(m_secure.entries().isEmpty());

        // Once in the run: signed off and in again, nothing more is said.
        click(inScreen("btnActionDisconnect"));
        signIn(true, true);
        QTest::qWait(1500);
        QVERIFY(!notice->isOpen());
        stop();
    }

    // The next start: the user name and "sign in at start-up" are remembered,
    // the password is not to be had; the form waits, with no refusal.
    void startUpSignInWaitsForThePassword() {
        QVERIFY(start(QStringLiteral("LNX 12"), QSize(1024, 700)));
        QTRY_COMPARE_WITH_TIMEOUT(inScreen("txtUsername")->property("text").toString(),
                                  e2e::PELLA_USER, WAIT);
        QVERIFY(inScreen("chkAutoLogin")->property("checked").toBool());
        QTest::qWait(1000);
        QVERIFY(screenIs("loginView"));
        QCOMPARE(inScreen("txtPassword")->property("text").toString(), QString());
        ui::PopupHost* error = popup(screen(), "errorPopup");
        QVERIFY(!error || !error->isOpen());
        QObject* login = app()->container()->getObjectByClassName(QStringLiteral("LoginPM"));
        QVERIFY(login);
        QCOMPARE(login->property("currentLoginState").toString(), QStringLiteral("normal"));
        stop();
    }
};

QTEST_MAIN(TstE2eKeychain)
#include "tst_E2eKeychain.moc"
