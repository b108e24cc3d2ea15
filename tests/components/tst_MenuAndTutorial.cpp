// The tab menu and the tutorial overlay in a scene, driven as a user would:
// buttons in a row or a column, hidden items, counter badges, icons at their
// scale, picks by the user against picks by code, a blocked menu; the overlay's
// quit button whenever no page shows, its states and its three events.

#include "support/SceneHelpers.h"

#include "components/ComponentsModule.h"
#include "components/NimbiButtonBar.h"
#include "components/NimbiButtonBarButton.h"
#include "components/TutorialViewBase.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "shell/application/MenuBarItemVO.h"

#include <QSignalSpy>
#include <cmath>

using namespace nimbi;
using components::NimbiButtonBar;
using components::TutorialViewBase;

static const QByteArray MENU_SCENE = R"(
import QtQuick
import Nimbi.Components
Item {
    NimbiButtonBar { objectName: "menu"; width: parent.width; height: 80; y: parent.height - 80 }
})";

static const QByteArray TUTO_SCENE = R"(
import QtQuick
import Nimbi.Components
Item {
    TutorialViewBase { objectName: "overlay"; anchors.fill: parent }
    Component { id: page; TutorialViewBase { objectName: "page" } }
    property Component pageComponent: page
})";

class TstMenuAndTutorial : public QObject {
    Q_OBJECT

    QList<shell::MenuBarItemVO*> items_;

    QVariantList makeItems(QObject* owner, int count = 4) {
        items_.clear();
        QVariantList list;
        static const char* const icons[] = {"HomeWhiteIcon",        "SuiviWhiteIcon",
                                            "Info_reseauWhiteIcon", "InfoDirectWhiteIcon",
                                            "Info_destiWhiteIcon",  "IntegrationBLWhiteIcon"};
        for (const char* icon : icons) {
            if (list.size() == count) break;
            auto* item = new shell::MenuBarItemVO(owner);
            item->setIcon(QUrl(QStringLiteral("qrc:/Nimbi/Skins/%1.qml").arg(QLatin1String(icon))));
            item->setLabel(QString::fromLatin1(icon));
            item->setPercentScale(60);
            items_.append(item);
            list.append(QVariant::fromValue<QObject*>(item));
        }
        return list;
    }
    static QQuickItem* button(NimbiButtonBar* bar, int i) { return bar->buttonAt(i); }
    static components::NimbiButtonBarButton* host(QQuickItem* b) {
        return qobject_cast<components::NimbiButtonBarButton*>(b);
    }
    // An element the skin names (a part or not); `of` is a host or a skin.
    static QQuickItem* skinPart(QQuickItem* of, const char* name) {
        auto* host = qobject_cast<ui::SkinHost*>(of);
        QQuickItem* skin = host ? host->skinItem() : of;
        return skin ? skin->property(name).value<QQuickItem*>() : nullptr;
    }
    // An element of a button's skin, by objectName.
    static QQuickItem* skinElement(QQuickItem* b, const char* name) {
        return qobject_cast<ui::SkinHost*>(b)->skinItem()->findChild<QQuickItem*>(
            QString::fromLatin1(name));
    }

private slots:
    void cleanup() { runtime::Platform::instance().clearOverrides(); }

    // A row at the bottom, a column along the left edge (desktop and turned
    // phone alike); a hidden item's button takes no room.
    void rowsColumnsAndHiddenItems_data() {
        QTest::addColumn<QString>("platform");
        QTest::newRow("phone") << "AND 13";
        QTest::newRow("desktop") << "LNX 12";
    }
    void rowsColumnsAndHiddenItems() {
        QFETCH(QString, platform);
        runtime::Platform::instance().setVersionOverride(platform);
        test::Scene scene(QSize(800, 480));
        components::setupEngine(scene.view.engine());
        QVERIFY(scene.load(MENU_SCENE));
        auto* bar = scene.find<NimbiButtonBar>("menu");
        bar->setDataProvider(makeItems(bar));
        QCOMPARE(bar->count(), 4);
        QCOMPARE(bar->selectedIndex(), 0);

        bar->setOrientation(NimbiButtonBar::ORIENTATION_HORIZONTAL);
        bar->applySkinNow();
        QCOMPARE(bar->skinState(), QStringLiteral("normal"));
        QTRY_VERIFY(button(bar, 1)->x() > button(bar, 0)->x());
        QCOMPARE(button(bar, 1)->y(), button(bar, 0)->y());

        bar->setOrientation(NimbiButtonBar::ORIENTATION_VERTICAL);
        bar->setWidth(80);
        bar->setHeight(480);
        bar->applySkinNow();
        // The desktop keeps "normal" (its other states are the scroll states);
        // its skin still lays the left strip as a column.
        QCOMPARE(bar->skinState(), platform.startsWith(u"AND") ? QStringLiteral("vertical")
                                                               : QStringLiteral("normal"));
        QTRY_VERIFY(button(bar, 1)->y() > button(bar, 0)->y());
        QCOMPARE(button(bar, 1)->x(), button(bar, 0)->x());
        // Each button is a square as thick as the bar: a tenth of the longer side.
        QCOMPARE(button(bar, 0)->width(), 80.0);

        const qreal second = button(bar, 1)->y();
        items_[1]->setHasVisible(false);
        QVERIFY(!button(bar, 1)->isVisible());
        QTRY_COMPARE(button(bar, 2)->y(), second);
        QCOMPARE(bar->count(), 4);  // still counted by the selection
    }

    // Off mobile a button is as thick as the bar that holds it, not a tenth of
    // the window: a 480 x 800 window's left strip of 48 holds 48 squares, the
    // selection frame and the icon inside them.
    void desktopButtonsFitTheStrip() {
        runtime::Platform::instance().setVersionOverride(QStringLiteral("LNX 12"));
        test::Scene scene(QSize(480, 800));
        components::setupEngine(scene.view.engine());
        QVERIFY(scene.load(MENU_SCENE));
        auto* bar = scene.find<NimbiButtonBar>("menu");
        bar->setOrientation(NimbiButtonBar::ORIENTATION_VERTICAL);
        bar->setY(0);
        bar->setWidth(48);
        bar->setHeight(800);
        bar->setDataProvider(makeItems(bar));
        QQuickItem* b = button(bar, 1);
        QTRY_COMPARE(b->width(), 48.0);
        QCOMPARE(b->height(), 48.0);
        QTRY_COMPARE(button(bar, 2)->y() - b->y(), 48.0);
        const QRectF square(0, 0, 48, 48);
        for (const char* part : {"hitZone", "selection", "iconContainer"}) {
            QQuickItem* element = skinPart(b, part);
            if (!element)  // elements that are not parts are found by name
                element = qobject_cast<ui::SkinHost*>(b)->skinItem()->findChild<QQuickItem*>(
                    QString::fromLatin1(part));
            QVERIFY2(element, part);
            const QRectF r =
                element->mapRectToItem(b, QRectF(0, 0, element->width(), element->height()));
            QVERIFY2(square.contains(r), part);
        }
        QVERIFY(square.contains(host(b)->iconItem()->mapRectToItem(
            b, QRectF(0, 0, host(b)->iconItem()->width(), host(b)->iconItem()->height()))));
    }

    // A desktop menu longer than its strip scrolls: hovering shows where it
    // stands, the arrow strips scroll it by a page, leaving it ends the hover
    // states; a menu that fits stays "normal".
    void desktopMenuScrollsByPage() {
        runtime::Platform::instance().setVersionOverride(QStringLiteral("LNX 12"));
        test::Scene scene(QSize(800, 200));
        components::setupEngine(scene.view.engine());
        QVERIFY(scene.load(MENU_SCENE));
        auto* bar = scene.find<NimbiButtonBar>("menu");
        bar->setOrientation(NimbiButtonBar::ORIENTATION_VERTICAL);
        bar->setY(0);
        bar->setWidth(80);
        bar->setHeight(200);
        bar->setDataProvider(makeItems(bar, 6));  // 6 x 80 = 480 in a strip of 200
        QQuickItem* skin = bar->skinItem();
        QQuickItem* down = skinPart(skin, "bottomScrollButton");
        QQuickItem* up = skinPart(skin, "topScrollButton");
        QQuickItem* scrollBar = skinPart(skin, "vScrollBar");
        QVERIFY(down && up && scrollBar);
        auto value = [scrollBar] { return scrollBar->property("value").toReal(); };
        bar->applySkinNow();
        QCOMPARE(bar->skinState(), QStringLiteral("normal"));
        QVERIFY(!down->isVisible());

        QTest::mouseMove(&scene.view, QPoint(40, 100));
        QTRY_COMPARE(bar->skinState(), QStringLiteral("overedTop"));
        QTRY_VERIFY(down->isVisible());
        QVERIFY(!up->isVisible() && scrollBar->isVisible());

        scene.click(down);
        QCOMPARE(value(), 200.0);
        QTRY_COMPARE(bar->skinState(), QStringLiteral("overedMiddle"));
        QTRY_COMPARE(button(bar, 0)->mapToScene(QPointF(0, 0)).y(), -200.0);
        QTRY_VERIFY(up->isVisible() && down->isVisible());
        scene.click(down);
        QCOMPARE(value(), 280.0);  // the end, not a page past it
        QTRY_COMPARE(bar->skinState(), QStringLiteral("overedBottom"));
        QTRY_VERIFY(!down->isVisible());
        // The last button is reachable: its square ends at the strip's end.
        QTRY_COMPARE(button(bar, 5)->mapToScene(QPointF(0, 80)).y(), 200.0);
        scene.click(up);
        QCOMPARE(value(), 80.0);
        QTRY_COMPARE(bar->skinState(), QStringLiteral("overedMiddle"));

        QTest::mouseMove(&scene.view, QPoint(400, 100));
        QTRY_COMPARE(bar->skinState(), QStringLiteral("normal"));
        QTRY_VERIFY(!up->isVisible() && !scrollBar->isVisible());

        bar->setHeight(200);
        bar->setDataProvider(makeItems(bar, 2));  // fits
        QTest::mouseMove(&scene.view, QPoint(40, 60));
        QTest::qWait(50);
        bar->applySkinNow();
        QCOMPARE(bar->skinState(), QStringLiteral("normal"));
    }

    // Badges follow the item; the icon fills its share of the square, centred.
    void badgesAndIcons() {
        runtime::Platform::instance().setVersionOverride(QStringLiteral("AND 13"));
        test::Scene scene(QSize(480, 800));
        components::setupEngine(scene.view.engine());
        QVERIFY(scene.load(MENU_SCENE));
        auto* bar = scene.find<NimbiButtonBar>("menu");
        bar->setDataProvider(makeItems(bar));
        QQuickItem* b = button(bar, 1);
        QQuickItem* badge = skinPart(b, "counterGroup");
        QQuickItem* counter = skinPart(b, "itemCounter");
        QVERIFY(badge && counter);
        items_[1]->setCount(QStringLiteral("12"));
        QVERIFY(!badge->isVisible());  // no badge without hasCounter, whatever the text
        items_[1]->setHasCounter(true);
        QVERIFY(badge->isVisible());
        QCOMPARE(counter->property("text").toString(), QStringLiteral("12"));
        items_[1]->setCount(QStringLiteral("13"));
        QCOMPARE(counter->property("text").toString(), QStringLiteral("13"));

        auto* host = qobject_cast<components::NimbiButtonBarButton*>(b);
        QQuickItem* icon = host->iconItem();
        QQuickItem* container = skinPart(b, "iconContainer");
        QVERIFY(icon && container);
        QTRY_COMPARE(container->width(), 80.0);
        // SuiviWhiteIcon is (almost) square: 60 % of the 80 square.
        QVERIFY(std::abs(icon->height() - 48) < 0.5);
        QVERIFY(std::abs(icon->x() + icon->width() / 2 - 40) < 0.5);
    }

    // A menu button's skin on a stage, the bar laid as the frame lays it (a
    // tenth of the height along the bottom in portrait, a tenth of the width
    // along the left edge otherwise): the square's side, the glow's blur, the
    // strokes' turn, the badge of a narrow stage; every visible button stands
    // inside the bar, and so inside the stage, on phones longer than 2:1 too.
    void buttonSkinRules_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QSize>("stage");
        QTest::addColumn<int>("items");
        QTest::addColumn<qreal>("side");
        QTest::addColumn<qreal>("strokes");
        QTest::addColumn<bool>("narrow");
        QTest::newRow("phone 480x800") << "AND 13" << QSize(480, 800) << 5 << 80.0 << 0.0 << false;
        QTest::newRow("turned 800x480")
            << "AND 13" << QSize(800, 480) << 5 << 80.0 << 90.0 << false;
        QTest::newRow("stage 399 wide") << "AND 13" << QSize(399, 700) << 4 << 70.0 << 0.0 << true;
        QTest::newRow("stage 400 wide") << "AND 13" << QSize(400, 700) << 4 << 70.0 << 0.0 << false;
        // Five squares of a tenth of the height are wider than these screens:
        // the side is the width over the visible buttons.
        QTest::newRow("phone 540x1200")
            << "AND 13" << QSize(540, 1200) << 5 << 108.0 << 0.0 << false;
        QTest::newRow("phone 1080x2400")
            << "AND 13" << QSize(1080, 2400) << 5 << 216.0 << 0.0 << false;
        QTest::newRow("four of 540x1200")
            << "AND 13" << QSize(540, 1200) << 4 << 120.0 << 0.0 << false;
        QTest::newRow("turned 1200x540")
            << "AND 13" << QSize(1200, 540) << 5 << 108.0 << 90.0 << false;
        // Off mobile the strokes always stand turned; the square is the strip's.
        QTest::newRow("desktop 480x800")
            << "LNX 12" << QSize(480, 800) << 5 << 48.0 << 90.0 << false;
    }
    void buttonSkinRules() {
        QFETCH(QString, platform);
        QFETCH(QSize, stage);
        QFETCH(int, items);
        QFETCH(qreal, side);
        QFETCH(qreal, strokes);
        QFETCH(bool, narrow);
        runtime::Platform::instance().setVersionOverride(platform);
        test::Scene scene(stage);
        components::setupEngine(scene.view.engine());
        QVERIFY(scene.load(MENU_SCENE));
        auto* bar = scene.find<NimbiButtonBar>("menu");
        const bool row = platform.startsWith(u"AND") && stage.height() > stage.width();
        bar->setOrientation(row ? NimbiButtonBar::ORIENTATION_HORIZONTAL
                                : NimbiButtonBar::ORIENTATION_VERTICAL);
        bar->setPosition(row ? QPointF(0, stage.height() * 0.9) : QPointF(0, 0));
        bar->setSize(row ? QSizeF(stage.width(), stage.height() * 0.1)
                         : QSizeF(stage.width() * 0.1, stage.height()));
        bar->setDataProvider(makeItems(bar, items));
        for (auto* item : std::as_const(items_)) {
            item->setHasCounter(true);
            item->setCount(QStringLiteral("6"));
        }
        const QRectF barRect(bar->position(), bar->size());
        for (int i = 0; i < items; ++i) {
            QQuickItem* b = button(bar, i);
            QQuickItem* skin = host(b)->skinItem();
            QTRY_COMPARE(skin->property("bestSize").toReal(), side);
            QTRY_COMPARE(b->width(), side);
            QCOMPARE(b->height(), side);
            QVERIFY(test::standsStill(b));
            const QRectF r = b->mapRectToScene(QRectF(0, 0, side, side));
            QVERIFY2(
                barRect.contains(r),
                qPrintable(
                    QStringLiteral("button %1 at %2, %3").arg(i).arg(r.left()).arg(r.right())));
            QQuickItem* badge = skinPart(b, "counterGroup");
            QVERIFY(badge->isVisible());
            QVERIFY(QRectF(QPointF(0, 0), QSizeF(stage))
                        .contains(
                            badge->mapRectToScene(QRectF(0, 0, badge->width(), badge->height()))));

            QQuickItem* glow = skinElement(b, "glowFilter");
            QVERIFY(glow);
            QCOMPARE(glow->property("blurX").toReal(), side * 0.2);
            QCOMPARE(glow->property("blurY").toReal(), side * 0.2);
            QCOMPARE(skinElement(b, "strokeContainer")->rotation(), strokes);

            // The badge: twice its font wide and high; on a stage narrower than
            // 400 a 9 px font, its centre 0.7 and 0.6 of its size right of and
            // above the button's centre.
            QQuickItem* counter = skinPart(b, "itemCounter");
            const qreal font = counter->property("font").value<QFont>().pixelSize();
            QCOMPARE(badge->width(), 2 * font);
            QCOMPARE(skin->property("calculatedWidthHeight").toReal(), 2 * font);
            const QPointF centre =
                badge->mapToItem(skin, QPointF(badge->width() / 2, badge->height() / 2));
            if (narrow) {
                QCOMPARE(font, 9.0);
                QCOMPARE(centre.x() - side / 2, 12.6);
                QCOMPARE(centre.y() - side / 2, -10.8);
            } else {
                QVERIFY(font > 9);  // the default badge
            }
        }
    }

    // Only the user's picks are changes; a blocked menu takes no pick.
    void picksAndBlocking() {
        runtime::Platform::instance().setVersionOverride(QStringLiteral("AND 13"));
        test::Scene scene(QSize(480, 800));
        components::setupEngine(scene.view.engine());
        QVERIFY(scene.load(MENU_SCENE));
        auto* bar = scene.find<NimbiButtonBar>("menu");
        bar->setOrientation(NimbiButtonBar::ORIENTATION_HORIZONTAL);
        bar->setDataProvider(makeItems(bar));
        QSignalSpy changes(bar, &ui::ButtonBarHost::change);
        bar->setSelectedIndex(2);
        QCOMPARE(changes.count(), 0);
        // The row places its buttons at its next polish: a click before then
        // lands where the button is not yet.
        QVERIFY(test::standsStill(button(bar, 3)) && test::standsStill(button(bar, 1)));
        QCOMPARE(button(bar, 3)->mapToScene(QPointF(0, 0)).y(), 720.0);
        QVERIFY(button(bar, 1)->mapToScene(QPointF(0, 0)).x() <
                button(bar, 3)->mapToScene(QPointF(0, 0)).x());
        scene.click(button(bar, 3));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(bar->selectedIndex(), 3);
        QVERIFY(button(bar, 3)->property("selected").toBool());

        bar->setInputEnabled(false);
        scene.click(button(bar, 1));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(bar->selectedIndex(), 3);
        bar->setInputEnabled(true);
        scene.click(button(bar, 1));
        QCOMPARE(bar->selectedIndex(), 1);
    }

    // The overlay's own quit button shows, on top, whenever no page does: on
    // the desktop, on a turned phone (page or not); a page in portrait hides it.
    void quitButtonWheneverNoPage_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("withPage");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("quitShown");
        QTest::newRow("desktop") << "LNX 12" << QSize(800, 480) << false << "normal" << true;
        QTest::newRow("desktop tall") << "LNX 12" << QSize(480, 800) << false << "normal" << true;
        QTest::newRow("phone landscape")
            << "AND 13" << QSize(800, 480) << false << "landscape" << true;
        QTest::newRow("phone landscape, old page")
            << "AND 13" << QSize(800, 480) << true << "landscape" << true;
        QTest::newRow("phone square")
            << "AND 13" << QSize(600, 600) << false << "landscape" << true;
        QTest::newRow("phone portrait, page")
            << "AND 13" << QSize(480, 800) << true << "normal" << false;
        QTest::newRow("phone portrait, no page")
            << "AND 13" << QSize(480, 800) << false << "normal" << true;
    }
    void quitButtonWheneverNoPage() {
        QFETCH(QString, platform);
        QFETCH(QSize, size);
        QFETCH(bool, withPage);
        QFETCH(QString, state);
        QFETCH(bool, quitShown);
        runtime::Platform::instance().setVersionOverride(platform);
        test::Scene scene(size);
        components::setupEngine(scene.view.engine());
        QQuickItem* root = scene.load(TUTO_SCENE);
        QVERIFY(root);
        auto* overlay = scene.find<TutorialViewBase>("overlay");
        if (withPage) {
            auto* c = root->property("pageComponent").value<QQmlComponent*>();
            auto* page = qobject_cast<QQuickItem*>(c->create(qmlContext(root)));
            QVERIFY(page);
            overlay->setPage(page);
        }
        overlay->refreshSkinState();
        overlay->applySkinNow();
        QCOMPARE(overlay->skinState(), state);
        overlay->setEnabled(false);
        overlay->applySkinNow();
        QCOMPARE(overlay->skinState(), state);  // never "disabled"
        overlay->setEnabled(true);
        auto* quit = qobject_cast<QQuickItem*>(overlay->part(QStringLiteral("quitButton")));
        QVERIFY(quit);
        QCOMPARE(quit->isVisible(), quitShown);
        if (!quitShown) return;
        int quits = 0;
        events::EventDispatcher::addEventListener(overlay, TutorialViewBase::QUIT_TUTO, this,
                                                  [&quits](events::Event&) { ++quits; });
        scene.click(quit);
        QCOMPARE(quits, 1);
    }

    // A page's events reach a capture listener on the overlay; the overlay's
    // own previous/next reach only its target listeners. The contract starts NaN.
    void pageEventsAndContract() {
        runtime::Platform::instance().setVersionOverride(QStringLiteral("AND 13"));
        test::Scene scene(QSize(480, 800));
        components::setupEngine(scene.view.engine());
        QQuickItem* root = scene.load(TUTO_SCENE);
        auto* overlay = scene.find<TutorialViewBase>("overlay");
        auto* c = root->property("pageComponent").value<QQmlComponent*>();
        auto* page = qobject_cast<TutorialViewBase*>(c->create(qmlContext(root)));
        QVERIFY(page);
        for (qreal v :
             {page->settingHeight(), page->settingX(), page->settingY(), page->offsetActionGroup(),
              page->searchHeight(), page->searchX(), page->searchY()})
            QVERIFY(std::isnan(v));
        QVERIFY(!page->menu());
        overlay->setPage(page);
        QStringList captured;
        events::EventDispatcher::addEventListener(
            overlay, TutorialViewBase::NEXT_TUTO, this,
            [&captured](events::Event& e) { captured << e.type(); }, true);
        events::EventDispatcher::addEventListener(
            overlay, TutorialViewBase::PREV_TUTO, this,
            [&captured](events::Event& e) { captured << e.type(); }, true);
        page->nextButton_clickHandler();
        page->prevButton_clickHandler();
        overlay->nextButton_clickHandler();  // the overlay's own: no capture listener hears it
        QCOMPARE(captured, (QStringList{QStringLiteral("nextTuto"), QStringLiteral("prevTuto")}));
    }
};

QTEST_MAIN(TstMenuAndTutorial)
#include "tst_MenuAndTutorial.moc"
