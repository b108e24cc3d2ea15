// The tutorial in the app's frame, as a user meets it: on a list screen the
// tutorial button opens that screen's page over it, with its copies of the
// screen's action button and of the tab's menu icon on the real ones; next and
// previous page through the four areas with the menu following, and so do
// swipes; BACK and the quit button close it; a turned phone shows the
// landscape message; the desktop shows the desktop pages against the menu's
// column. At every size, density and language no text of a page meets another,
// a button or a copy, and the menu label's copy is whole. The list screens are
// stand-ins with the action-bar buttons of the real ones.

#include "support/SceneHelpers.h"

#include "app/NavigationConfig.h"
#include "components/NimbiButtonBar.h"
#include "components/NimbiButtonBarButton.h"
#include "components/TutorialViewBase.h"
#include "domain/messages/ApplicationMessage.h"
#include "domain/model/user/UserSession.h"
#include "platform/container/Configuration.h"
#include "platform/container/Container.h"
#include "platform/i18n/ResourceManager.h"
#include "platform/runtime/AppSettings.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/Device.h"
#include "platform/ui/TabbedNavigator.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"
#include "shell/NavigationController.h"
#include "shell/Nimbi.h"
#include "shell/nimbiutils/UserInfos.h"
#include "shell/views/ViewsModule.h"

#include <QKeyEvent>
#include <cmath>

using namespace nimbi;
using components::NimbiButtonBar;
using components::TutorialViewBase;

namespace {

// The session holder and the navigation objects, nothing else.
class SessionOnly : public container::Configuration {
public:
    explicit SessionOnly(const runtime::AppSettings&) { object(new shell::UserInfos); }
};
using TestConfig = shell::WithNavigationObjects<SessionOnly>;

// The frame with stand-ins for the sign-in, home and list screens. Each list
// screen has the tutorial button and, as the real ones, a search button
// (current shipments) or a settings button (the three information screens).
const QByteArray FRAME_SCENE = R"(
import QtQuick
import Nimbi.Components
import Nimbi.Views
TabbedViewNavigatorApplicationSkin {
    id: frame
    component StandIn: NimbiView {
        id: screen
        property string viewID: ""
        property bool search: false
        function getID() { return viewID }
        actionContent: search ? [tuto, searchButton] : [tuto, settingsButton]
        TutoButton { id: tuto; objectName: "tutoButton"; onClicked: screen.dispatchApplicationEvent("tutorial") }
        SearchButton { id: searchButton; objectName: "searchButton" }
        SettingsButton { id: settingsButton; objectName: "settingsButton" }
        Rectangle { anchors.fill: parent; color: "#eeeeee" }
    }
    Component { id: login; StandIn { viewID: "loginView"; hasMenu: false; actionContent: [] } }
    Component { id: home; StandIn { viewID: "homeView"; actionContent: [] } }
    screens: ({ "LoginView": login, "WelcomeView": home })
    loginNavigator.firstView: login
    expeFirstView: Component { StandIn {
        viewID: "suiviExpeView"; title: "Shipments"; search: true
        tutoSkin: Component { TutorialSuiviExpeView {} }
        tutoskinDesktop: Component { TutorialSuiviExpeDesktopView {} } } }
    infoReseauFirstView: Component { StandIn {
        viewID: "infoNetworkView"; title: "Network"
        tutoSkin: Component { TutorialInfoReseauView {} }
        tutoskinDesktop: Component { TutorialInfoReseauDesktopView {} } } }
    infoDestiFirstView: Component { StandIn {
        viewID: "infoDestiView"; title: "Notices"
        tutoSkin: Component { TutorialInfoDestiView {} }
        tutoskinDesktop: Component { TutorialInfoDestiDesktopView {} } } }
    infoProFirstView: Component { StandIn {
        viewID: "infoProView"; title: "Info pro"
        tutoSkin: Component { TutorialInfoProView {} }
        tutoskinDesktop: Component { TutorialInfoProDesktopView {} } } }
})";

// A screen shown and its page built in the same step, before the action bar
// has laid its buttons out.
const QByteArray SAME_STEP_SCENE = R"(
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Components
Item {
    id: root
    ViewNavigator { id: navigator; anchors.fill: parent }
    Component {
        id: screen
        NimbiView {
            title: "Info pro"
            actionContent: [ TutoButton {}, SettingsButton { objectName: "settingsButton" } ]
        }
    }
    Component { id: pageComponent; TutorialInfoProView {} }
    TutorialContract { id: contract; root: root }
    function showAndBuild() {
        navigator.pushView(screen)
        contract.view = navigator.activeView
        const page = pageComponent.createObject(root, { width: root.width, height: root.height })
        contract.page = page
        return page
    }
})";

struct Area {
    int tab;
    const char* viewId;
    const char* page;         // the mobile page's objectName
    const char* desktopPage;  // the desktop page's
    const char* button;       // the screen's button copied
    const char* copy;         // the copy's name on both pages
    const char* menuCopy;     // the menu icon copy (phone)
    const char* menuGroup;    // the menu entry copy (desktop)
};
// In the order next pages through them.
const Area AREAS[] = {
    {1, "suiviExpeView", "tutorialSuiviExpeView", "tutorialSuiviExpeDesktopView", "searchButton",
     "searchIcon", "infoDestiIcon", "suiviExpeIcon"},
    {2, "infoNetworkView", "tutorialInfoReseauView", "tutorialInfoReseauDesktopView",
     "settingsButton", "gearIcon", "infoReseauIcon", "infoReseauIcon"},
    {3, "infoDestiView", "tutorialInfoDestiView", "tutorialInfoDestiDesktopView", "settingsButton",
     "gearIcon", "infoDestiIcon", "infoDestiIcon"},
    {4, "infoProView", "tutorialInfoProView", "tutorialInfoProDesktopView", "settingsButton",
     "gearIcon", "infoProIcon", "infoProIcon"},
};

QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// A page's own element (not one of its skin's).
QQuickItem* pageChild(TutorialViewBase* page, const char* name) {
    QQuickItem* group = page ? page->contentGroup() : nullptr;
    if (!group) return nullptr;
    for (QQuickItem* child : group->childItems())
        if (child->objectName() == QLatin1String(name)) return child;
    return nullptr;
}

// Whether `item` is a text item (a Text or one of its subtypes).
bool isText(const QQuickItem* item) {
    for (const QMetaObject* mo = item->metaObject(); mo; mo = mo->superClass())
        if (qstrcmp(mo->className(), "QQuickText") == 0) return true;
    return false;
}

// Where a text draws its letters, in the window.
QRectF lettersOf(const QQuickItem* text) {
    const qreal width = text->property("contentWidth").toReal();
    const qreal height = text->property("contentHeight").toReal();
    const int align = text->property("horizontalAlignment").toInt();
    const qreal x = align == Qt::AlignRight     ? text->width() - width
                    : align == Qt::AlignHCenter ? (text->width() - width) / 2
                                                : 0;
    return text->mapRectToScene(QRectF(x, 0, width, height));
}

// The texts a page shows, with their letters' places, leaving out the labels
// of its buttons.
QList<QPair<QQuickItem*, QRectF>> textsOf(QQuickItem* page, const QList<QQuickItem*>& buttons) {
    QList<QPair<QQuickItem*, QRectF>> out;
    QList<QQuickItem*> todo{page};
    while (!todo.isEmpty()) {
        QQuickItem* item = todo.takeFirst();
        if (!item->isVisible() || item->opacity() == 0 || buttons.contains(item)) continue;
        if (isText(item) && !item->property("text").toString().isEmpty())
            out.append({item, lettersOf(item)});
        todo += item->childItems();
    }
    return out;
}

QString describe(const QQuickItem* item, const QRectF& r) {
    return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
        .arg(item->objectName(), item->property("text").toString().left(24))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

bool near(const QRectF& a, const QRectF& b) {
    return std::abs(a.x() - b.x()) < 0.5 && std::abs(a.y() - b.y()) < 0.5 &&
           std::abs(a.width() - b.width()) < 0.5 && std::abs(a.height() - b.height()) < 0.5;
}

}  // namespace

class TstTutorialFrame : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Scene> scene;
    QStringList savedLocales;
    shell::Nimbi* app = nullptr;
    NimbiButtonBar* menu = nullptr;
    TutorialViewBase* overlay = nullptr;

    void start(const QString& platform, QSize size) {
        runtime::Platform::instance().setVersionOverride(platform);
        scene = std::make_unique<test::Scene>(size);
        shell::setupViews(scene->view.engine());
        QQuickItem* root = scene->load(FRAME_SCENE);
        QVERIFY(root);
        app = qobject_cast<shell::Nimbi*>(root);
        QVERIFY(app);
        // The frame knows its first screen from the start.
        QCOMPARE(app->property("activeScreen").value<QObject*>(), app->activeView());
        QVERIFY(app->activeView());
        app->setConfiguration([]() -> std::unique_ptr<container::Configuration> {
            return std::make_unique<TestConfig>(runtime::AppSettings::instance());
        });
        QVERIFY2(app->container(), qPrintable(app->startupError()));
        auto session = QSharedPointer<domain::UserSession>::create();
        session->setIsDirectAno(true);
        app->container()->get<shell::UserInfos>()->setCurrentUserSession(session);
        app->container()->dispatch(domain::ApplicationMessage::newUserLoggedMessage({}));
        QTRY_COMPARE(app->property("activeScreen").value<ui::View*>()->property("viewID"),
                     QVariant(QStringLiteral("homeView")));
        menu = qobject_cast<NimbiButtonBar*>(app->menu());
        overlay = qobject_cast<TutorialViewBase*>(app->tutoView());
        QVERIFY(menu && overlay);
        QTRY_VERIFY(menu->isVisible() && menu->count() > 0);
    }
    void stop() {
        scene.reset();
        app = nullptr;
    }

    // The menu has its home item on the desktop too: menu index = tab index.
    static int menuIndexOf(int tab) { return tab; }
    ui::View* screen() const { return app->activeView(); }
    QQuickItem* screenButton(const char* name) const {
        return screen() ? screen()->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    }
    TutorialViewBase* page() const { return qobject_cast<TutorialViewBase*>(overlay->page()); }

    // Clicks `item` once it stands still (see test::standsStill).
    void clickPlaced(QQuickItem* item) {
        QVERIFY(item);
        QVERIFY(test::standsStill(item));
        scene->click(item);
    }

    // Picks the area's tab in the menu, as a user would.
    void openArea(const Area& area) {
        QQuickItem* button = menu->buttonAt(menuIndexOf(area.tab));
        QVERIFY(button);
        QTRY_VERIFY(button->width() > 0);
        clickPlaced(button);
        QTRY_COMPARE(screen()->property("viewID").toString(), QString::fromLatin1(area.viewId));
        QTRY_VERIFY(screenButton("tutoButton") && screenButton("tutoButton")->isVisible());
    }

    // The page shown is the area's, and its copies sit on the real controls.
    // The frame may build the page again meanwhile: each try looks it up anew.
    void checkPage(const Area& area, bool desktop) {
        const char* name = desktop ? area.desktopPage : area.page;
        QTRY_VERIFY(page() && page()->objectName() == QLatin1String(name));
        QVERIFY(overlay->isVisible());
        QCOMPARE(menu->selectedIndex(), menuIndexOf(area.tab));
        QString where;
        auto onButton = [&] {
            QQuickItem* real = screenButton(area.button);
            QQuickItem* copy = pageChild(page(), area.copy);
            if (!real || !copy) return false;
            where = QStringLiteral("%1 copy at %2,%3, button at %4,%5")
                        .arg(QLatin1String(area.copy))
                        .arg(sceneRect(copy).x())
                        .arg(sceneRect(copy).y())
                        .arg(sceneRect(real).x())
                        .arg(sceneRect(real).y());
            return near(sceneRect(copy), sceneRect(real));
        };
        QTRY_VERIFY2(onButton(), qPrintable(where));
        auto onTab = [&] {
            QQuickItem* tab = menu->buttonAt(menu->selectedIndex());
            QQuickItem* copy = pageChild(page(), desktop ? area.menuGroup : area.menuCopy);
            if (!tab || !copy) return false;
            where = QStringLiteral("menu copy at %1,%2 %3x%4, button at %5,%6")
                        .arg(sceneRect(copy).x())
                        .arg(sceneRect(copy).y())
                        .arg(sceneRect(copy).width())
                        .arg(sceneRect(copy).height())
                        .arg(sceneRect(tab).x())
                        .arg(sceneRect(tab).y());
            return sceneRect(tab).contains(sceneRect(copy));
        };
        QTRY_VERIFY2(onTab(), qPrintable(where));
    }

    void clickPageButton(const char* name) {
        QQuickItem* button = pageChild(page(), name);
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible() && button->width() > 0);
        clickPlaced(button);
    }

    // A quick stroke across the page: to the left (-1) or to the right (+1).
    void swipe(int direction) {
        const QPoint from(direction < 0 ? 350 : 150, 350), to(direction < 0 ? 150 : 350, 355);
        QTest::mousePress(&scene->view, Qt::LeftButton, {}, from);
        QTest::mouseMove(&scene->view, (from + to) / 2, 10);
        QTest::mouseRelease(&scene->view, Qt::LeftButton, {}, to, 10);
    }

    void pressBack() {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
        QCoreApplication::sendEvent(&scene->view, &down);
        QCoreApplication::sendEvent(&scene->view, &up);
    }

    // No text of the page meets another, a button of the page or a copy; all
    // stand in the window; the buttons stand off the menu and apart; on the
    // desktop the icon copy is the real icon's size and the label's copy is
    // whole, as the item's label.
    void checkApart(const Area& area, bool desktop) {
        TutorialViewBase* shown = page();
        QVERIFY(shown);
        QList<QQuickItem*> buttons;
        for (const char* name : {"prevButton", "quitButton", "nextButton"}) {
            QQuickItem* b = pageChild(shown, name);
            QVERIFY2(b && b->isVisible(), name);
            buttons << b;
        }
        QList<QQuickItem*> copies{pageChild(shown, area.copy),
                                  pageChild(shown, desktop ? area.menuGroup : area.menuCopy)};
        QVERIFY(copies[0] && copies[1]);
        const QRectF window(0, 0, scene->view.width(), scene->view.height());
        QString fault;
        auto apart = [&] {
            const auto texts = textsOf(shown, buttons);
            if (texts.size() < (desktop ? 3 : 3)) {
                fault = QStringLiteral("%1 texts").arg(texts.size());
                return false;
            }
            for (int a = 0; a < texts.size(); ++a) {
                const QRectF r = texts[a].second;
                if (!window.contains(r)) {
                    fault = describe(texts[a].first, r) + QStringLiteral(" leaves the window");
                    return false;
                }
                for (int b = a + 1; b < texts.size(); ++b)
                    if (r.intersects(texts[b].second)) {
                        fault = describe(texts[a].first, r) + QStringLiteral(" meets ") +
                                describe(texts[b].first, texts[b].second);
                        return false;
                    }
                for (QQuickItem* other : buttons + copies) {
                    if (texts[a].first->parentItem() == other) continue;  // the label's own group
                    if (r.intersects(sceneRect(other))) {
                        fault = describe(texts[a].first, r) + QStringLiteral(" meets ") +
                                describe(other, sceneRect(other));
                        return false;
                    }
                }
            }
            for (int a = 0; a < buttons.size(); ++a) {
                for (int b = a + 1; b < buttons.size(); ++b)
                    if (sceneRect(buttons[a]).intersects(sceneRect(buttons[b]))) {
                        fault = describe(buttons[a], sceneRect(buttons[a])) +
                                QStringLiteral(" meets ") +
                                describe(buttons[b], sceneRect(buttons[b]));
                        return false;
                    }
                for (int i = 0; i < menu->count(); ++i) {
                    QQuickItem* tab = menu->buttonAt(i);
                    if (tab && tab->isVisible() &&
                        sceneRect(buttons[a]).intersects(sceneRect(tab))) {
                        fault = describe(buttons[a], sceneRect(buttons[a])) +
                                QStringLiteral(" covers the menu's button %1").arg(i);
                        return false;
                    }
                }
            }
            return true;
        };
        QTRY_VERIFY2(apart(), qPrintable(fault));
        if (!desktop) return;
        auto* real =
            qobject_cast<components::NimbiButtonBarButton*>(menu->buttonAt(menu->selectedIndex()));
        QVERIFY(real && real->iconItem());
        QTRY_VERIFY(near(sceneRect(copies[1]), sceneRect(real->iconItem())));
        QQuickItem* label = copies[1]->childItems().last();
        QVERIFY(isText(label));
        QCOMPARE(label->property("text").toString(),
                 menu->selectedItem().value<QObject*>()->property("label").toString());
        QVERIFY2(!label->property("truncated").toBool(),
                 qPrintable(describe(label, sceneRect(label))));
        QCOMPARE(label->property("lineCount").toInt(), 1);
    }

private slots:
    void cleanup() {
        stop();
        runtime::Platform::instance().clearOverrides();
        i18n::ResourceManager::getInstance()->setLocaleChain(savedLocales);
    }
    void initTestCase() { savedLocales = i18n::ResourceManager::getInstance()->localeChain(); }

    // Every page, on phones and desktop windows of several sizes and
    // densities, in three languages: its texts keep apart (checkApart).
    void pagesKeepTheirTextsApart_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("density");
        QTest::addColumn<QString>("locale");
        const QString phone = QStringLiteral("AND 13"), desktop = QStringLiteral("LNX 12");
        for (const char* locale : {"en_US", "fr_FR", "it_IT"}) {
            QTest::addRow("phone 480x800 240 %s", locale)
                << phone << QSize(480, 800) << 240 << locale;
            QTest::addRow("phone 540x1200 320 %s", locale)
                << phone << QSize(540, 1200) << 320 << locale;
            QTest::addRow("desktop 480x800 %s", locale)
                << desktop << QSize(480, 800) << 160 << locale;
        }
        QTest::newRow("phone 320x480 160 fr_FR") << phone << QSize(320, 480) << 160 << "fr_FR";
        QTest::newRow("tablet 800x1280 320 it_IT") << phone << QSize(800, 1280) << 320 << "it_IT";
        QTest::newRow("desktop 1000x700 fr_FR") << desktop << QSize(1000, 700) << 160 << "fr_FR";
        QTest::newRow("desktop 800x480 it_IT") << desktop << QSize(800, 480) << 160 << "it_IT";
    }
    void pagesKeepTheirTextsApart() {
        QFETCH(QString, platform);
        QFETCH(QSize, size);
        QFETCH(int, density);
        QFETCH(QString, locale);
        const bool desktop = !platform.startsWith(u"AND");
        i18n::ResourceManager::getInstance()->setLocale(locale);
        runtime::Platform::instance().setDensityOverride(density);
        start(platform, size);
        if (QTest::currentTestFailed()) return;
        openArea(AREAS[0]);
        if (QTest::currentTestFailed()) return;
        clickPlaced(screenButton("tutoButton"));
        for (int step = 0; step < 4; ++step) {
            if (step > 0) clickPageButton("nextButton");
            checkPage(AREAS[step], desktop);
            checkApart(AREAS[step], desktop);
            if (QTest::currentTestFailed()) return;
        }
    }

    // On a phone in portrait, from each list screen: its page, next through
    // the four areas back to it, previous once, a swipe each way, and BACK or
    // the quit button.
    void phone_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("quitWithBack");
        for (int i = 0; i < 4; ++i) QTest::newRow(AREAS[i].viewId) << i << (i % 2 == 0);
    }
    void phone() {
        QFETCH(int, first);
        QFETCH(bool, quitWithBack);
        start(QStringLiteral("AND 13"), QSize(480, 800));
        if (QTest::currentTestFailed()) return;
        openArea(AREAS[first]);
        if (QTest::currentTestFailed()) return;
        clickPlaced(screenButton("tutoButton"));
        QVERIFY(app->tutoVisible());
        checkPage(AREAS[first], false);
        for (int step = 1; step <= 4; ++step) {
            clickPageButton("nextButton");
            checkPage(AREAS[(first + step) % 4], false);
            if (QTest::currentTestFailed()) return;
        }
        clickPageButton("prevButton");
        checkPage(AREAS[(first + 3) % 4], false);
        // A swipe pages once, the other way back.
        swipe(-1);
        checkPage(AREAS[first], false);
        swipe(+1);
        checkPage(AREAS[(first + 3) % 4], false);
        if (quitWithBack)
            pressBack();
        else
            clickPageButton("quitButton");
        QTRY_VERIFY(!overlay->isVisible());
        QVERIFY(!app->tutoVisible());
        // The screen under the tutorial is the one the tutorial ended on.
        QCOMPARE(screen()->property("viewID").toString(),
                 QString::fromLatin1(AREAS[(first + 3) % 4].viewId));
    }

    // The contract follows the buttons: a page built in the same step as its
    // screen ends up with the places the action bar gives the buttons.
    void contractFollowsTheActionBar() {
        runtime::Platform::instance().setVersionOverride(QStringLiteral("AND 13"));
        scene = std::make_unique<test::Scene>(QSize(480, 800));
        shell::setupViews(scene->view.engine());
        QQuickItem* root = scene->load(SAME_STEP_SCENE);
        QVERIFY(root);
        QVariant made;
        QMetaObject::invokeMethod(root, "showAndBuild", Q_RETURN_ARG(QVariant, made));
        auto* built = qobject_cast<TutorialViewBase*>(made.value<QObject*>());
        QVERIFY(built);
        auto* button = root->findChild<QQuickItem*>(QStringLiteral("settingsButton"));
        QVERIFY(button);
        auto placed = [&] {
            const QPointF at = button->mapToItem(root, QPointF(0, 0));
            return button->width() > 0 && built->settingHeight() == button->height() &&
                   built->settingX() == button->x() && built->settingY() == at.y() &&
                   built->offsetActionGroup() == at.x() - button->x() && at.x() > 240;
        };
        // Built before the bar's row placed its buttons: the settings button,
        // second in the row, still stands at the row's start.
        QCOMPARE(built->settingX(), 0.0);
        QTRY_VERIFY(button->x() > 0);
        QTRY_VERIFY(placed());
        // The bar lays out again (a wider window): the page follows.
        scene->view.resize(600, 800);
        QTRY_VERIFY(button->mapToItem(root, QPointF(0, 0)).x() > 360 + button->x());
        QTRY_VERIFY(placed());
        // No search button on this screen: its fields stay unset.
        QVERIFY(std::isnan(built->searchX()) && std::isnan(built->searchHeight()));
        delete built;
    }

    // Turned to landscape the overlay shows its message and quit button; back
    // in portrait a new page sits on the real controls again.
    void rotation() {
        start(QStringLiteral("AND 13"), QSize(480, 800));
        if (QTest::currentTestFailed()) return;
        openArea(AREAS[2]);
        clickPlaced(screenButton("tutoButton"));
        checkPage(AREAS[2], false);
        TutorialViewBase* portraitPage = page();
        scene->view.resize(800, 480);
        QTRY_COMPARE(overlay->skinState(), QStringLiteral("landscape"));
        auto* message = overlay->skinItem()->findChild<QQuickItem*>(QStringLiteral("messageLabel"));
        auto* quit = qobject_cast<QQuickItem*>(overlay->part(QStringLiteral("quitButton")));
        QVERIFY(message && quit);
        QTRY_VERIFY(message->isVisible() && quit->isVisible());
        QVERIFY(!message->property("text").toString().isEmpty());
        scene->view.resize(480, 800);
        QTRY_COMPARE(overlay->skinState(), QStringLiteral("normal"));
        QTRY_VERIFY(page() != portraitPage);
        checkPage(AREAS[2], false);
        QVERIFY(!quit->isVisible());
        // The overlay's own quit button in landscape ends the tutorial too.
        scene->view.resize(800, 480);
        QTRY_VERIFY(quit->isVisible());
        clickPlaced(quit);
        QTRY_VERIFY(!overlay->isVisible());
        QVERIFY(!app->tutoVisible());
    }

    // On the desktop the same buttons open the desktop pages, laid out
    // against the menu's column, and page through the four areas.
    void desktop() {
        start(QStringLiteral("LNX 12"), QSize(1000, 700));
        if (QTest::currentTestFailed()) return;
        QCOMPARE(menu->orientation(), NimbiButtonBar::ORIENTATION_VERTICAL);
        // Any order: the home item is the one selected while home shows.
        for (int first : {1, 2, 3, 0}) {
            openArea(AREAS[first]);
            if (QTest::currentTestFailed()) return;
            clickPlaced(screenButton("tutoButton"));
            checkPage(AREAS[first], true);
            // The menu entry's copy shows the tab's label.
            auto* group = pageChild(page(), AREAS[first].menuGroup);
            auto* label = group->childItems().isEmpty() ? nullptr : group->childItems().last();
            QVERIFY(label);
            QCOMPARE(label->property("text").toString(),
                     menu->selectedItem().value<QObject*>()->property("label").toString());
            for (int step = 1; step <= 4; ++step) {
                clickPageButton("nextButton");
                checkPage(AREAS[(first + step) % 4], true);
                if (QTest::currentTestFailed()) return;
            }
            clickPageButton("quitButton");
            QTRY_VERIFY(!overlay->isVisible());
        }
        // A wider window: the page built again sits on the moved controls.
        openArea(AREAS[2]);
        clickPlaced(screenButton("tutoButton"));
        checkPage(AREAS[2], true);
        scene->view.resize(1200, 800);
        QTRY_COMPARE(app->width(), 1200.0);
        checkPage(AREAS[2], true);
    }
};

QTEST_MAIN(TstTutorialFrame)
#include "tst_TutorialFrame.moc"
