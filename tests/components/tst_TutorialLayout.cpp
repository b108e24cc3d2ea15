// The tutorial pages' layout pass, on its own: the places of the copies,
// pictures, text regions and buttons for each page of the family, on a phone
// and on the desktop, with the menu's buttons where a plain menu puts them and
// where a centred menu does, and with contract values the frame did not set;
// the regions never meet one another, the buttons or the menu, at any size.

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
    in.actionPictureDeclared = QRectF(340, 30, 90, 80);
    in.menuPicture = QSizeF(80, 90);
    in.navButtonWidth = 60;
    in.quitWidth = 220;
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

// A 1000 x 700 desktop window: the menu's column 100 wide, rows 100 high
// from the top; the selected button's icon drawn in its middle 60 %.
TutorialLayout::DesktopInput desktop(Page page, int index, bool withButton) {
    TutorialLayout::DesktopInput in;
    in.page = page;
    in.width = 1000;
    in.height = 700;
    in.hasMenu = in.hasSelectedItem = true;
    in.menuWidth = 100;
    in.rowHeight = 100;
    in.index = index;
    if (withButton) {
        in.tab = QRectF(0, 100 * index, 100, 100);
        in.icon = QRectF(20, 100 * index + 20, 60, 60);
    }
    in.actionPicture = QRectF(880, 34, 72, 64);
    in.barHeight = 44;
    in.labelHeight = 18;
    in.navButtonWidth = 60;
    in.quitWidth = 200;
    return in;
}

QRectF rectOf(const Place& p, const QSizeF& page) {
    return p.resolve(page, {});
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
        // Tracking page on tab 1: the copies on the real controls.
        auto plan = TutorialLayout::mobile(phone(Page::SuiviExpe, 1, withButton));
        QVERIFY(plan.placed);
        CHECK_PLACE(plan.menuCopy, 94, NaN, NaN, 12, 56, 56);
        CHECK_PLACE(plan.actionCopy, 400, NaN, 12, NaN, 20, 20);
        CHECK_PLACE(plan.actionPicture, 410, NaN, 25, NaN, NaN, NaN);
        // The previous, quit and next buttons across the middle; the quit
        // button as wide as its label, centred between the other two.
        CHECK_PLACE(plan.prevButton, 10, NaN, 360, NaN, NaN, 80);
        CHECK_PLACE(plan.nextButton, NaN, 10, 360, NaN, NaN, 80);
        CHECK_PLACE(plan.quitButton, 130, NaN, 360, NaN, 220, 80);
        // The button's text under its picture, above the buttons; the tab's
        // between the buttons and the picture pointing down at the tab, whose
        // tip is on the tab's top edge, from the side with more room.
        CHECK_PLACE(plan.actionText, 10, NaN, 109, NaN, 460, 241);
        QCOMPARE(plan.menuArrow, QStringLiteral("arrow_down_left"));
        CHECK_PLACE(plan.menuPicture, 110, NaN, 633, NaN, NaN, NaN);
        CHECK_PLACE(plan.tabTexts, 10, NaN, 450, NaN, 460, 179);

        // Info pro page on tab 4: the arrow from the left of the tab.
        plan = TutorialLayout::mobile(phone(Page::InfoPro, 4, withButton));
        CHECK_PLACE(plan.menuCopy, 336, NaN, NaN, 16, 48, 48);
        CHECK_PLACE(plan.actionCopy, 430, NaN, 12, NaN, 20, 20);
        CHECK_PLACE(plan.actionPicture, NaN, 30, 10, NaN, NaN, NaN);
        CHECK_PLACE(plan.actionText, 10, NaN, 94, NaN, 460, 256);
        QCOMPARE(plan.menuArrow, QStringLiteral("arrow_down_right"));
        CHECK_PLACE(plan.menuPicture, 290, NaN, 633, NaN, NaN, NaN);

        // Consignee notices page on tab 3, network page on tab 2.
        plan = TutorialLayout::mobile(phone(Page::InfoDesti, 3, withButton));
        CHECK_PLACE(plan.menuCopy, 254.4, NaN, NaN, 20, 57.6, 40);
        plan = TutorialLayout::mobile(phone(Page::InfoReseau, 2, withButton));
        CHECK_PLACE(plan.menuCopy, 174.4, NaN, NaN, 20, 57.6, 40);
        QCOMPARE(plan.menuArrow, QStringLiteral("arrow_down_left"));
    }

    // A menu whose skin centres its buttons (x 40 on a 480 phone with five
    // buttons): the copy and the arrow follow the real button, not index x
    // thickness.
    void centredMenu() {
        auto in = phone(Page::InfoDesti, 3, false);
        in.tab = QRectF(40 + 80 * 3, 720, 80, 80);
        const auto plan = TutorialLayout::mobile(in);
        CHECK_PLACE(plan.menuCopy, 294.4, NaN, NaN, 20, 57.6, 40);
        // The copy sits on the button's square.
        const QRectF copy = plan.menuCopy.resolve({480, 800}, {});
        QVERIFY(in.tab.contains(copy));
        const QPointF tip = TutorialLayout::tipOf(plan.menuArrow);
        QCOMPARE(plan.menuPicture.left + tip.x() * 80, in.tab.center().x());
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
    // the button's text then starts under the picture where the page declares it.
    void unsetContract() {
        auto in = phone(Page::InfoDesti, 3, true);
        in.contract = {};
        auto plan = TutorialLayout::mobile(in);
        QVERIFY(plan.placed);
        CHECK_PLACE(plan.actionCopy, NaN, NaN, NaN, NaN, NaN, NaN);
        CHECK_PLACE(plan.actionPicture, NaN, NaN, NaN, NaN, NaN, NaN);
        CHECK_PLACE(plan.actionText, 10, NaN, 114, NaN, 460, 236);
        CHECK_PLACE(plan.menuCopy, 254.4, NaN, NaN, 20, 57.6, 40);
        // The gear copy keeps its declared place.
        const QRectF declared(440, 10, 30, 30);
        QCOMPARE(plan.actionCopy.resolve({480, 800}, declared), declared);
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

    // On a phone of any shape and density, the two text regions, the three
    // buttons and the menu strip never meet, and all stand in the page.
    void phoneRegionsNeverMeet_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("pictureScale");
        QTest::newRow("320x480") << QSizeF(320, 480) << 0.67;
        QTest::newRow("480x800") << QSizeF(480, 800) << 1.0;
        QTest::newRow("540x1200") << QSizeF(540, 1200) << 1.34;
        QTest::newRow("720x1280") << QSizeF(720, 1280) << 1.34;
        QTest::newRow("1200x1920") << QSizeF(1200, 1920) << 1.34;
    }
    void phoneRegionsNeverMeet() {
        QFETCH(QSizeF, size);
        QFETCH(qreal, pictureScale);
        for (Page page : {Page::SuiviExpe, Page::InfoPro, Page::InfoDesti, Page::InfoReseau}) {
            for (int index = 1; index <= 4; ++index) {
                auto in = phone(page, index, false);
                in.width = size.width();
                in.height = size.height();
                in.menuHeight = size.height() / 10;
                in.actionPicture *= pictureScale;
                in.menuPicture *= pictureScale;
                in.contract.offsetActionGroup = size.width() - 80;
                const auto plan = TutorialLayout::mobile(in);
                const QRectF strip(0, size.height() * 0.9, size.width(), size.height() * 0.1);
                const QList<QRectF> parts{rectOf(plan.actionText, size),
                                          rectOf(plan.tabTexts, size),
                                          plan.prevButton.resolve(size, {0, 0, 60, 0}),
                                          plan.nextButton.resolve(size, {0, 0, 60, 0}),
                                          rectOf(plan.quitButton, size),
                                          strip};
                const QRectF pageRect(QPointF(0, 0), size);
                for (int a = 0; a < parts.size(); ++a) {
                    QVERIFY2(pageRect.contains(parts[a]), qPrintable(QString::number(a)));
                    for (int b = a + 1; b < parts.size(); ++b)
                        QVERIFY2(
                            !parts[a].intersects(parts[b]),
                            qPrintable(
                                QStringLiteral("%1 meets %2 on tab %3").arg(a).arg(b).arg(index)));
                }
                // Room for a few lines each.
                QVERIFY(parts[0].height() > size.height() / 8 &&
                        parts[1].height() > size.height() / 10);
                // The tip of the picture pointing at the tab is just over it.
                const QPointF tip = TutorialLayout::tipOf(plan.menuArrow);
                const qreal tipY = plan.menuPicture.top + tip.y() * in.menuPicture.height();
                QVERIFY(tipY < strip.top() && tipY > strip.top() - in.menuPicture.height() * 0.1);
                QVERIFY(plan.menuPicture.top > parts[1].bottom());
            }
        }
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

    // The desktop pages against the menu's column: the icon copy on the real
    // icon, the picture's tip by the column on the tab's middle, the label
    // beside it; the tab's texts in the left half, the button's in the right,
    // the buttons along the bottom.
    void desktopPages_data() {
        QTest::addColumn<bool>("withButton");
        QTest::newRow("counted") << false;
        QTest::newRow("from the button") << true;
    }
    void desktopPages() {
        QFETCH(bool, withButton);
        auto plan = TutorialLayout::desktop(desktop(Page::InfoPro, 2, withButton));
        QVERIFY(plan.placed);
        CHECK_PLACE(plan.menuGroup, 20, NaN, 220, NaN, 60, 60);
        CHECK_PLACE(plan.menuPicture, 96, NaN, 210, NaN, 90, 60);
        CHECK_PLACE(plan.groupLabel, 190, NaN, 241, NaN, 355, NaN);
        CHECK_PLACE(plan.menuText, 190, NaN, 263, NaN, 355, 357);
        CHECK_PLACE(plan.actionText, 555, NaN, 102, NaN, 435, 518);
        CHECK_PLACE(plan.prevButton, 110, NaN, 630, NaN, NaN, 60);
        CHECK_PLACE(plan.nextButton, NaN, 10, 630, NaN, NaN, 60);
        CHECK_PLACE(plan.quitButton, 370, NaN, 630, NaN, 360, 60);

        // A tab low in a short window: its text goes over the label.
        auto in = desktop(Page::InfoDesti, 4, withButton);
        in.height = 560;
        plan = TutorialLayout::desktop(in);
        QVERIFY(plan.menuText.top < plan.groupLabel.top);
        QCOMPARE(plan.menuText.top + plan.menuText.height, plan.groupLabel.top - 4);

        // Without the selected item, or without a menu, nothing is placed.
        in.hasSelectedItem = false;
        QVERIFY(!TutorialLayout::desktop(in).placed);
        in.hasSelectedItem = true;
        in.hasMenu = false;
        QVERIFY(!TutorialLayout::desktop(in).placed);
    }

    // On the desktop too, at any window size, the label, the two text regions
    // and the three buttons never meet, and stay off the menu's column.
    void desktopRegionsNeverMeet_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("480x800") << QSizeF(480, 800);
        QTest::newRow("800x480") << QSizeF(800, 480);
        QTest::newRow("1000x700") << QSizeF(1000, 700);
        QTest::newRow("1920x1080") << QSizeF(1920, 1080);
    }
    void desktopRegionsNeverMeet() {
        QFETCH(QSizeF, size);
        for (int index = 1; index <= 4; ++index) {
            auto in = desktop(Page::SuiviExpe, index, false);
            const qreal mw = size.width() / 10;
            in.width = size.width();
            in.height = size.height();
            in.menuWidth = in.rowHeight = mw;
            in.actionPicture = QRectF(size.width() - 120, 34, 72, 64);
            const auto plan = TutorialLayout::desktop(in);
            const QList<QRectF> parts{plan.groupLabel.resolve(size, {0, 0, 0, in.labelHeight}),
                                      rectOf(plan.menuText, size),
                                      rectOf(plan.actionText, size),
                                      plan.prevButton.resolve(size, {0, 0, 60, 0}),
                                      plan.nextButton.resolve(size, {0, 0, 60, 0}),
                                      rectOf(plan.quitButton, size)};
            const QRectF side(mw, 0, size.width() - mw, size.height());
            for (int a = 0; a < parts.size(); ++a) {
                QVERIFY2(side.contains(parts[a]), qPrintable(QString::number(a)));
                for (int b = a + 1; b < parts.size(); ++b)
                    QVERIFY2(!parts[a].intersects(parts[b]),
                             qPrintable(
                                 QStringLiteral("%1 meets %2 on tab %3").arg(a).arg(b).arg(index)));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TstTutorialLayout)
#include "tst_TutorialLayout.moc"
