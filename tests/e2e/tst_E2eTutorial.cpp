// The tutorial of the real list screens, in the real app against the demo
// portal, as a user meets it: signed in, on each list screen the tutorial
// button opens the screen's page; its copies of the screen's action button
// and of the tab's menu entry sit on the real ones; next pages through the
// four areas with the menu following, after each screen change; on a phone a
// turn to landscape shows the message and a turn back a new page on the
// controls; BACK (phone) or the quit button (desktop) ends it.

#include "components/NimbiButtonBar.h"
#include "components/SearchButton.h"
#include "components/SettingsButton.h"
#include "components/TutorialViewBase.h"
#include "e2e/AppDriver.h"
#include "platform/ui/Device.h"

using namespace nimbi;
using components::NimbiButtonBar;
using components::TutorialViewBase;

namespace {

struct Area {
    int tab;
    const char* screen;       // the screen's objectName
    const char* page;         // its mobile page's
    const char* desktopPage;  // its desktop page's
    bool search;              // the page copies the search button, else the gear
    const char* copy;         // the action copy's name
    const char* menuCopy;     // the tab's copy (phone)
    const char* menuGroup;    // the menu entry's copy (desktop)
};
// In the order next pages through them.
const Area AREAS[] = {
    {1, "suiviExpe", "tutorialSuiviExpeView", "tutorialSuiviExpeDesktopView", true, "searchIcon",
     "infoDestiIcon", "suiviExpeIcon"},
    {2, "infoReseauView", "tutorialInfoReseauView", "tutorialInfoReseauDesktopView", false,
     "gearIcon", "infoReseauIcon", "infoReseauIcon"},
    {3, "infoDestiView", "tutorialInfoDestiView", "tutorialInfoDestiDesktopView", false, "gearIcon",
     "infoDestiIcon", "infoDestiIcon"},
    {4, "infoPro", "tutorialInfoProView", "tutorialInfoProDesktopView", false, "gearIcon",
     "infoProIcon", "infoProIcon"},
};

QRectF inWindow(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

}  // namespace

class TstE2eTutorial : public QObject, e2e::AppDriver {
    Q_OBJECT

    NimbiButtonBar* menu() const { return qobject_cast<NimbiButtonBar*>(app()->menu()); }
    TutorialViewBase* overlay() const { return qobject_cast<TutorialViewBase*>(app()->tutoView()); }
    TutorialViewBase* page() const {
        return overlay() ? qobject_cast<TutorialViewBase*>(overlay()->page()) : nullptr;
    }
    QQuickItem* named(QQuickItem* in, const char* name) const {
        return in ? in->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    }
    // A page's own element, not one of its skin's.
    QQuickItem* onPage(const char* name) const {
        QQuickItem* group = page() ? page()->contentGroup() : nullptr;
        if (group)
            for (QQuickItem* child : group->childItems())
                if (child->objectName() == QLatin1String(name)) return child;
        return nullptr;
    }
    // The screen's button the page copies: its last search button or first gear.
    QQuickItem* actionButton(bool search) const {
        QQuickItem* found = nullptr;
        for (QQuickItem* item : screen() ? screen()->actionItems() : QList<QQuickItem*>()) {
            if (search && qobject_cast<components::SearchButton*>(item)) found = item;
            if (!search && qobject_cast<components::SettingsButton*>(item)) return item;
        }
        return found;
    }
    // The menu has its home item on the desktop too: menu index = tab index.
    static int menuIndexOf(int tab) { return tab; }
    void startSignedIn(const QString& platform, QSize size) {
        QVERIFY(start(platform, size));
        signIn(e2e::PELLA_USER, e2e::PELLA_PASSWORD);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(menu()->isVisible() && menu()->count() > 0);
    }

    void openArea(const Area& area) {
        QQuickItem* button = menu()->buttonAt(menuIndexOf(area.tab));
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible() && button->width() > 0);
        click(button);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs(area.screen), WAIT);
        QTRY_VERIFY(named(screen(), "tutoButton") && named(screen(), "tutoButton")->width() > 0);
    }

    // The area's page, with its copies on the real controls; the frame may
    // build the page again meanwhile, so each try looks everything up anew.
    void checkPage(const Area& area) {
        const bool desktop = !ui::Device::isMobile();
        const char* name = desktop ? area.desktopPage : area.page;
        QTRY_VERIFY_WITH_TIMEOUT(page() && page()->objectName() == QLatin1String(name), WAIT);
        QVERIFY(screenIs(area.screen));
        QCOMPARE(menu()->selectedIndex(), menuIndexOf(area.tab));
        QString where;
        auto onButton = [&] {
            QQuickItem* real = actionButton(area.search);
            QQuickItem* copy = onPage(area.copy);
            if (!real || !copy) return false;
            const QRectF r = inWindow(real), c = inWindow(copy);
            where = QStringLiteral("copy %1,%2 %3x%4, button %5,%6 %7x%8")
                        .arg(c.x())
                        .arg(c.y())
                        .arg(c.width())
                        .arg(c.height())
                        .arg(r.x())
                        .arg(r.y())
                        .arg(r.width())
                        .arg(r.height());
            return std::abs(r.x() - c.x()) < 0.5 && std::abs(r.y() - c.y()) < 0.5 &&
                   std::abs(r.width() - c.width()) < 0.5 && std::abs(r.height() - c.height()) < 0.5;
        };
        QTRY_VERIFY2(onButton(), qPrintable(where));
        auto onTab = [&] {
            QQuickItem* tab = menu()->buttonAt(menu()->selectedIndex());
            QQuickItem* copy = onPage(desktop ? area.menuGroup : area.menuCopy);
            return tab && copy && inWindow(tab).contains(inWindow(copy));
        };
        QTRY_VERIFY(onTab());
    }

    void tapOnPage(const char* name) {
        QTRY_VERIFY(onPage(name) && onPage(name)->isVisible() && onPage(name)->width() > 0);
        click(onPage(name));
    }

    // From every list screen: its page, then next through the four areas.
    void tourFromEachArea(bool quitWithBack) {
        // Off mobile the menu's first item (shipments) is selected while home
        // shows: the user reaches it last.
        const QList<int> order =
            ui::Device::isMobile() ? QList<int>{0, 1, 2, 3} : QList<int>{1, 2, 3, 0};
        for (int first : order) {
            openArea(AREAS[first]);
            if (QTest::currentTestFailed()) return;
            click(named(screen(), "tutoButton"));
            QVERIFY(app()->tutoVisible());
            checkPage(AREAS[first]);
            for (int step = 1; step <= 4; ++step) {
                tapOnPage("nextButton");
                checkPage(AREAS[(first + step) % 4]);
                if (QTest::currentTestFailed()) return;
            }
            if (quitWithBack) {
                QTest::keyClick(window(), Qt::Key_Back);
            } else {
                tapOnPage("quitButton");
            }
            QTRY_VERIFY(!overlay()->isVisible());
            QVERIFY(!app()->tutoVisible());
            QVERIFY(screenIs(AREAS[first].screen));
        }
    }

private slots:
    void initTestCase() { setUpWithDemoData(); }
    void cleanupTestCase() { tearDown(); }
    void cleanup() {
        stop();
        QVERIFY(m_portal.admin(QStringLiteral("clear=1")));
    }

    // A phone held upright: every list screen's page, BACK to leave; then a
    // turn to landscape and back.
    void phone() {
        startSignedIn(QStringLiteral("AND 13"), QSize(480, 800));
        if (QTest::currentTestFailed()) return;
        tourFromEachArea(true);
        if (QTest::currentTestFailed()) return;

        openArea(AREAS[2]);
        click(named(screen(), "tutoButton"));
        checkPage(AREAS[2]);
        window()->resize(800, 480);
        QTRY_COMPARE(overlay()->skinState(), QStringLiteral("landscape"));
        auto* message =
            overlay()->skinItem()->findChild<QQuickItem*>(QStringLiteral("messageLabel"));
        QVERIFY(message);
        QTRY_VERIFY(message->isVisible());
        window()->resize(480, 800);
        QTRY_COMPARE(overlay()->skinState(), QStringLiteral("normal"));
        checkPage(AREAS[2]);
        tapOnPage("quitButton");
        QTRY_VERIFY(!overlay()->isVisible());
    }

    // The desktop: the desktop pages against the menu's column, the quit
    // button to leave.
    void desktop() {
        startSignedIn(QStringLiteral("LNX 12"), QSize(1024, 700));
        if (QTest::currentTestFailed()) return;
        tourFromEachArea(false);
    }
};

QTEST_MAIN(TstE2eTutorial)
#include "tst_E2eTutorial.moc"
