// The tutorial pages' layout pass, on its own: the places of the copies,
// pictures, texts and buttons for each page of the family, on a phone and on
// the desktop, with the menu's buttons where a plain menu puts them and where
// a centred menu does, and with contract values the frame did not set.

#include "components/TutorialLayout.h"

#include <QTest>
#include <cmath>

using nimbi::components::TutorialLayout;
using Page = TutorialLayout::Page;
using Place = TutorialLayout::Place;

namespace {

constexpr qreal NaN = TutorialLayout::NaN;

bool same(qreal a, qreal b) {
    return (std::isnan(a) && std::isnan(b)) || std::abs(a - b) < 1e-9;
}

// Compares the constraints of a place that a case names; NaN: not applied.
#define CHECK_PLACE(place, l, r, t, b, w, h)                                                  \
    do {                                                                                      \
        const Place& p_ = (place);                                                            \
        QVERIFY2(same(p_.left, l), qPrintable(QStringLiteral("left %1").arg(p_.left)));       \
        QVERIFY2(same(p_.right, r), qPrintable(QStringLiteral("right %1").arg(p_.right)));    \
        QVERIFY2(same(p_.top, t), qPrintable(QStringLiteral("top %1").arg(p_.top)));          \
        QVERIFY2(same(p_.bottom, b), qPrintable(QStringLiteral("bottom %1").arg(p_.bottom))); \
        QVERIFY2(same(p_.width, w), qPrintable(QStringLiteral("width %1").arg(p_.width)));    \
        QVERIFY2(same(p_.height, h), qPrintable(QStringLiteral("height %1").arg(p_.height))); \
    } while (false)

// A 480 x 800 phone in portrait: the menu is the bottom tenth (m = 80). The
// screen's buttons are 20 x 20, 12 down, in an action group at x 400: a
// settings button at x 30 in it, a search button at x 0.
TutorialLayout::MobileInput phone(Page page, int index, bool withButton) {
    TutorialLayout::MobileInput in;
    in.page = page;
    in.width = 480;
    in.height = 800;
    in.hasMenu = true;
    in.menuHeight = 80;
    in.index = index;
    if (withButton) in.tab = QRectF(80 * index, 720, 80, 80);
    in.actionPicture = QSizeF(90, 80);
    in.menuPicture = QSizeF(80, 90);
    in.mobile = true;
    in.portrait = true;
    in.stageDeviceWidth = 480;
    in.contract.settingHeight = 20;
    in.contract.settingX = 30;
    in.contract.settingY = 12;
    in.contract.offsetActionGroup = 400;
    in.contract.searchHeight = 20;
    in.contract.searchX = 0;
    in.contract.searchY = 12;
    return in;
}

}  // namespace

class TstTutorialLayout : public QObject {
    Q_OBJECT

private slots:
    // Each page on its tab of a 480 x 800 phone, counted by index x thickness
    // and from the tab's button as a menu that starts at x 0 lays it out: the
    // same numbers either way.
    void phonePages_data() {
        QTest::addColumn<bool>("withButton");
        QTest::newRow("counted") << false;
        QTest::newRow("from the button") << true;
    }
    void phonePages() {
        QFETCH(bool, withButton);
        // Tracking page on tab 1.
        auto plan = TutorialLayout::mobile(phone(Page::SuiviExpe, 1, withButton));
        QVERIFY(plan.placed);
        CHECK_PLACE(plan.menuCopy, 94, NaN, NaN, 12, 56, 56);
        CHECK_PLACE(plan.menuPicture, 165, NaN, NaN, 5, NaN, NaN);
        CHECK_PLACE(plan.prevButton, 10, NaN, 400, NaN, NaN, 80);
        CHECK_PLACE(plan.nextButton, NaN, 10, 400, NaN, NaN, 80);
        CHECK_PLACE(plan.quitButton, NaN, 10, NaN, 10, NaN, 80);
        // The search copy over the search button, its picture under it.
        CHECK_PLACE(plan.actionCopy, 400, NaN, 12, NaN, 20, 20);
        CHECK_PLACE(plan.actionPicture, 410, NaN, 25, NaN, NaN, NaN);
        CHECK_PLACE(plan.actionText, NaN, 10, 110, NaN, 240, NaN);
        CHECK_PLACE(plan.tabTexts, NaN, NaN, NaN, 80, 240, NaN);
        QVERIFY(!plan.tabTexts.horizontalCenter);

        // Info pro page on tab 4.
        plan = TutorialLayout::mobile(phone(Page::InfoPro, 4, withButton));
        CHECK_PLACE(plan.menuCopy, 336, NaN, NaN, 16, 48, 48);
        CHECK_PLACE(plan.quitButton, 10, NaN, NaN, 10, NaN, 80);
        CHECK_PLACE(plan.menuPicture, 280, NaN, NaN, 85, NaN, NaN);
        CHECK_PLACE(plan.actionCopy, 430, NaN, 12, NaN, 20, 20);
        CHECK_PLACE(plan.actionPicture, NaN, 30, 10, NaN, NaN, NaN);
        CHECK_PLACE(plan.actionText, NaN, 10, 90, NaN, 240, NaN);
        CHECK_PLACE(plan.tabTexts, NaN, NaN, NaN, 170, 240, NaN);
        QVERIFY(plan.tabTexts.horizontalCenter);

        // Consignee notices page on tab 3.
        plan = TutorialLayout::mobile(phone(Page::InfoDesti, 3, withButton));
        CHECK_PLACE(plan.menuCopy, 254.4, NaN, NaN, 20, 57.6, 40);
        CHECK_PLACE(plan.quitButton, 10, NaN, NaN, 10, NaN, 80);

        // Network page on tab 2: its menu picture mirrored left to right.
        plan = TutorialLayout::mobile(phone(Page::InfoReseau, 2, withButton));
        CHECK_PLACE(plan.menuCopy, 174.4, NaN, NaN, 20, 57.6, 40);
        CHECK_PLACE(plan.menuPicture, 200, NaN, NaN, 85, NaN, NaN);
        QCOMPARE(plan.menuPicture.scaleX, -1.0);
        QCOMPARE(plan.menuPicture.scaleY, 1.0);
        CHECK_PLACE(plan.quitButton, NaN, 10, NaN, 10, NaN, 80);
    }

    // A menu whose skin centres its buttons (x 40 on a 480 phone with five
    // buttons): the copies follow the real button, not index x thickness.
    void centredMenu() {
        auto in = phone(Page::InfoDesti, 3, false);
        in.tab = QRectF(40 + 80 * 3, 720, 80, 80);
        const auto plan = TutorialLayout::mobile(in);
        CHECK_PLACE(plan.menuCopy, 294.4, NaN, NaN, 20, 57.6, 40);
        CHECK_PLACE(plan.menuPicture, 240, NaN, NaN, 85, NaN, NaN);
        // The copy sits on the button's square.
        const QRectF copy = plan.menuCopy.resolve({480, 800}, {});
        QVERIFY(in.tab.contains(copy));
    }

    // Without a menu nothing is placed and no style is given.
    void noMenu() {
        auto in = phone(Page::SuiviExpe, 1, true);
        in.hasMenu = false;
        const auto plan = TutorialLayout::mobile(in);
        QVERIFY(!plan.placed);
        QVERIFY(!plan.handwriting);
        CHECK_PLACE(plan.menuCopy, NaN, NaN, NaN, NaN, NaN, NaN);
        CHECK_PLACE(plan.quitButton, NaN, NaN, NaN, NaN, NaN, NaN);
    }

    // Fields the frame did not set leave what is computed from them unapplied;
    // what does not depend on them is placed as usual.
    void unsetContract() {
        auto in = phone(Page::InfoDesti, 3, true);
        in.contract = {};
        auto plan = TutorialLayout::mobile(in);
        QVERIFY(plan.placed);
        CHECK_PLACE(plan.actionCopy, NaN, NaN, NaN, NaN, NaN, NaN);
        CHECK_PLACE(plan.actionPicture, NaN, NaN, NaN, NaN, NaN, NaN);
        CHECK_PLACE(plan.actionText, NaN, 10, 90, NaN, 240, NaN);
        CHECK_PLACE(plan.menuCopy, 254.4, NaN, NaN, 20, 57.6, 40);
        // The gear copy keeps its declared place.
        const QRectF declared(440, 10, 30, 30);
        QCOMPARE(plan.actionCopy.resolve({480, 800}, declared), declared);

        // A tracking screen without a search button keeps its search copy too,
        // and its text's top, which counts the button's height.
        in = phone(Page::SuiviExpe, 1, true);
        in.contract.searchHeight = in.contract.searchX = in.contract.searchY = NaN;
        plan = TutorialLayout::mobile(in);
        CHECK_PLACE(plan.actionCopy, NaN, NaN, NaN, NaN, NaN, NaN);
        CHECK_PLACE(plan.actionText, NaN, 10, NaN, NaN, 240, NaN);
    }

    // The handwriting styles: a phone in portrait, at least 480 device pixels wide.
    void handwriting_data() {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<qreal>("stage");
        QTest::addColumn<bool>("styled");
        QTest::newRow("479 wide") << true << true << 479.0 << false;
        QTest::newRow("480 wide") << true << true << 480.0 << true;
        QTest::newRow("720 wide") << true << true << 720.0 << true;
        QTest::newRow("landscape") << true << false << 800.0 << false;
        QTest::newRow("desktop") << false << false << 1280.0 << false;
    }
    void handwriting() {
        QFETCH(bool, mobile);
        QFETCH(bool, portrait);
        QFETCH(qreal, stage);
        QFETCH(bool, styled);
        auto in = phone(Page::InfoPro, 4, true);
        in.mobile = mobile;
        in.portrait = portrait;
        in.stageDeviceWidth = stage;
        QCOMPARE(TutorialLayout::mobile(in).handwriting, styled);
    }

    // Paging to the next tab: a new pass for the new index moves every
    // element that follows the menu.
    void nextTabMovesTheCopies() {
        const auto one = TutorialLayout::mobile(phone(Page::SuiviExpe, 1, true));
        const auto two = TutorialLayout::mobile(phone(Page::SuiviExpe, 2, true));
        QCOMPARE(two.menuCopy.left - one.menuCopy.left, 80.0);
        QCOMPARE(two.menuPicture.left - one.menuPicture.left, 80.0);
    }

    // Constraints to a rectangle: the size first, then left, right or centring,
    // top or bottom; the declared place for whatever is not constrained.
    void resolve() {
        Place p;
        p.right = 10;
        p.bottom = 10;
        p.height = 80;
        QCOMPARE(p.resolve({480, 800}, {5, 6, 120, 40}), QRectF(350, 710, 120, 80));
        Place c;
        c.horizontalCenter = true;
        c.width = 240;
        c.top = NaN;
        QCOMPARE(c.resolve({480, 800}, {5, 6, 120, 40}), QRectF(120, 6, 240, 40));
        QCOMPARE(Place().resolve({480, 800}, {5, 6, 120, 40}), QRectF(5, 6, 120, 40));
    }

    // The desktop pages against the menu's column (80 wide, rows 80 high): the
    // menu entry's copy on the selected row, whose top is the button's.
    void desktopPages() {
        TutorialLayout::DesktopInput in;
        in.width = 1000;
        in.height = 700;
        in.hasMenu = in.hasSelectedItem = true;
        in.menuWidth = 80;
        in.rowHeight = 80;
        in.index = 2;
        in.actionPicture = QSizeF(90, 80);
        in.menuPicture = QSizeF(80, 90);
        in.groupLabelHeight = 16;

        // Counted from the column's start: row top = r x i.
        in.page = Page::InfoPro;
        auto plan = TutorialLayout::desktop(in);
        QVERIFY(plan.placed);
        CHECK_PLACE(plan.menuGroup, 11.2, NaN, 212, NaN, 57.6, 40);
        CHECK_PLACE(plan.menuPicture, 85, NaN, 155, NaN, NaN, NaN);
        CHECK_PLACE(plan.menuText, NaN, NaN, 70, NaN, 500, NaN);
        CHECK_PLACE(plan.actionText, NaN, 10, 90, NaN, 500, NaN);

        in.page = Page::SuiviExpe;
        plan = TutorialLayout::desktop(in);
        CHECK_PLACE(plan.menuGroup, 11.2, NaN, 210, NaN, 57.6, 40);
        CHECK_PLACE(plan.menuPicture, 5, NaN, 256, NaN, NaN, NaN);
        CHECK_PLACE(plan.menuText, 20, NaN, 346, NaN, 500, NaN);
        QVERIFY(plan.actionText.horizontalCenter);

        in.page = Page::InfoReseau;
        plan = TutorialLayout::desktop(in);
        CHECK_PLACE(plan.menuPicture, 85, NaN, 200, NaN, NaN, NaN);
        QCOMPARE(plan.menuPicture.scaleY, -1.0);
        CHECK_PLACE(plan.menuText, NaN, NaN, 290, NaN, 500, NaN);
        QVERIFY(plan.menuText.horizontalCenter);

        // From the real button of a column centred in the window (top 150):
        // the group lands on the button's square.
        in.page = Page::InfoDesti;
        in.tab = QRectF(0, 150 + 80 * 2, 80, 80);
        plan = TutorialLayout::desktop(in);
        CHECK_PLACE(plan.menuGroup, 11.2, NaN, 320, NaN, 57.6, 40);
        QVERIFY(in.tab.contains(plan.menuGroup.resolve({1000, 700}, {})));

        // Without the selected item, or without a menu, nothing is placed.
        in.hasSelectedItem = false;
        QVERIFY(!TutorialLayout::desktop(in).placed);
        in.hasSelectedItem = true;
        in.hasMenu = false;
        QVERIFY(!TutorialLayout::desktop(in).placed);
    }
};

QTEST_APPLESS_MAIN(TstTutorialLayout)
#include "tst_TutorialLayout.moc"
