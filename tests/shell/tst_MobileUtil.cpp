// The platform tests read the runtime at every call; its overrides stand in
// for the devices. Also the portal constants the shell compares with.

#include "platform/runtime/AppSettings.h"
#include "platform/runtime/Platform.h"
#include "platform/ui/Stage.h"
#include "shell/nimbiutils/MobileUtil.h"
#include "shell/util/DravonConstants.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using nimbi::runtime::Platform;
using nimbi::shell::DravonConstants;
using nimbi::shell::MobileUtil;

// The overrides sit in the Platform singleton, so what one test sets would be seen by the next if
// it were not dropped in between.
class tst_MobileUtil : public QObject {
    Q_OBJECT

private slots:
    // Runs after each data row as well as after each test, also when a check failed and the row
    // ended early.
    void cleanup() { Platform::instance().clearOverrides(); }

    void platformCode_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<bool>("ios");
        // The letters at the start of the version decide and the number does not. AND, IOS and QNX
        // count as mobile, and case matters, as the last row shows.
        QTest::newRow("Android") << u"AND 13"_qs << true << false;
        QTest::newRow("iOS") << u"IOS 16.1"_qs << true << true;
        QTest::newRow("PlayBook") << u"QNX 2.1"_qs << true << false;
        QTest::newRow("Linux") << u"LNX 12"_qs << false << false;
        QTest::newRow("Windows") << u"WIN 10"_qs << false << false;
        QTest::newRow("lower case") << u"and 13"_qs << false << false;
    }

    void platformCode() {
        QFETCH(QString, version);
        QFETCH(bool, mobile);
        QFETCH(bool, ios);
        Platform::instance().setVersionOverride(version);
        QCOMPARE(MobileUtil::isMobile(), mobile);
        QCOMPARE(MobileUtil::isIOS(), ios);
    }

    void tablet_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tablet");
        // The width of 600 is below the limit of 960, so here it is the height of 1024 that makes
        // a tablet.
        QTest::newRow("mobile 600x1024") << u"AND 13"_qs << QSize(600, 1024) << true;
        QTest::newRow("phone 480x800") << u"AND 13"_qs << QSize(480, 800) << false;
        // Width alone is enough, on mobile and desktop alike, so a phone this wide counts as a
        // tablet in spite of its height of 480.
        QTest::newRow("phone landscape 1000 wide") << u"IOS 16"_qs << QSize(1000, 480) << true;
        QTest::newRow("desktop 1000 wide") << u"LNX 12"_qs << QSize(1000, 700) << true;
        // Height counts on mobile systems only: 1200 would be enough there but is ignored on a
        // desktop.
        QTest::newRow("desktop 700x1200") << u"LNX 12"_qs << QSize(700, 1200) << false;
        // The limit itself does not count; a side has to be longer than 960.
        QTest::newRow("exactly 960 high") << u"AND 13"_qs << QSize(600, 960) << false;
        QTest::newRow("exactly 960 wide") << u"AND 13"_qs << QSize(960, 600) << false;
    }

    void tablet() {
        QFETCH(QString, version);
        QFETCH(QSize, size);
        QFETCH(bool, tablet);
        Platform::instance().setVersionOverride(version);
        Platform::instance().setScreenSizeOverride(size);
        QCOMPARE(MobileUtil::isTablet(), tablet);
    }

    void tabletThreshold() {
        Platform::instance().setVersionOverride(u"AND 13"_qs);
        Platform::instance().setScreenSizeOverride(QSize(480, 800));
        // The argument replaces the limit of 960. The longer side is 800, which is above 700 but
        // not above 800.
        QVERIFY(MobileUtil::isTablet(700));
        QVERIFY(!MobileUtil::isTablet(800));
    }

    void portraitAndKeyboard_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("keyboard");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<bool>("keyboardShown");
        const QRectF keyboard(0, 500, 480, 300);
        QTest::newRow("phone upright, keyboard")
            << u"AND 13"_qs << QSize(480, 800) << keyboard << true << true;
        QTest::newRow("phone on its side")
            << u"AND 13"_qs << QSize(800, 480) << QRectF() << false << false;
        // Equal sides are not portrait: the height has to exceed the width.
        QTest::newRow("square") << u"IOS 16"_qs << QSize(600, 600) << QRectF() << false << false;
        // A keyboard counts as shown when its rectangle has both a width and a height; a position
        // alone says nothing.
        QTest::newRow("keyboard without height")
            << u"AND 13"_qs << QSize(480, 800) << QRectF(0, 500, 480, 0) << true << false;
        QTest::newRow("keyboard without width")
            << u"AND 13"_qs << QSize(480, 800) << QRectF(0, 500, 0, 300) << true << false;
        // On a desktop both answers are false, whatever the sizes say.
        QTest::newRow("desktop upright, keyboard")
            << u"LNX 12"_qs << QSize(480, 800) << keyboard << false << false;
    }

    void portraitAndKeyboard() {
        QFETCH(QString, version);
        QFETCH(QSize, size);
        QFETCH(QRectF, keyboard);
        QFETCH(bool, portrait);
        QFETCH(bool, keyboardShown);
        Platform::instance().setVersionOverride(version);
        Platform::instance().setScreenSizeOverride(size);
        Platform::instance().setKeyboardRectOverride(keyboard);
        QCOMPARE(MobileUtil::isPortrait(), portrait);
        QCOMPARE(MobileUtil::isKeyBoardActive(), keyboardShown);
    }

    // Once the application is in a window, the window's size decides, not the
    // monitor's.
    void portraitAndTabletFollowTheApplicationWindow() {
        Platform::instance().setVersionOverride(u"AND 13"_qs);
        // A landscape monitor above the limit, so the portrait and non-tablet results below can
        // come from the window alone.
        Platform::instance().setScreenSizeOverride(QSize(1920, 1080));
        QQuickWindow window;
        // As a child of the content item the application object belongs to the window, which is
        // how its size is found.
        QQuickItem app(window.contentItem());
        nimbi::ui::Stage::setApplicationObject(&app);
        window.resize(480, 800);
        QVERIFY(MobileUtil::isPortrait());
        QVERIFY(!MobileUtil::isTablet());
        // The same window is resized with no further call, so the size has to be read anew at each
        // question.
        window.resize(1280, 800);
        QVERIFY(!MobileUtil::isPortrait());
        QVERIFY(MobileUtil::isTablet());
        // Also drops the pointer to the local item before that goes out of scope.
        nimbi::ui::Stage::setApplicationObject(nullptr);
        QVERIFY(MobileUtil::isTablet());  // the monitor again
        QVERIFY(!MobileUtil::isPortrait());
    }

    void portalConstants() {
        QCOMPARE(DravonConstants::EXPE, u"EXP"_qs);
        QCOMPARE(DravonConstants::ENLE, u"ENL"_qs);
        QCOMPARE(DravonConstants::RET, u"RET"_qs);
        QCOMPARE(DravonConstants::INTEGRATION_EXPE_SERVICE, u"INTEG.CDE.AUT"_qs);
        // The address ends in a slash here and the configured host below does not; both give a
        // single slash before the path.
        QCOMPARE(DravonConstants::URL_FORGOT_PASSWORD(u"https://portal.example/"_qs),
                 u"https://portal.example/agence/client/webservices/recuperationInfo.do"_qs);
        nimbi::runtime::AppSettings::instance().setValue(u"portal"_qs, u"host"_qs,
                                                         u"https://portal.example"_qs);
        // Without an argument the address comes from the "host" setting of the "portal" group.
        QCOMPARE(DravonConstants::URL_FORGOT_PASSWORD(),
                 u"https://portal.example/agence/client/webservices/recuperationInfo.do"_qs);
    }
};

// QQuickWindow needs a GUI application, which this main provides.
QTEST_MAIN(tst_MobileUtil)
#include "tst_MobileUtil.moc"
