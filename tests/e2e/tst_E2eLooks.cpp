// The real app against the demo portal, on the phone shapes sold today: on a
// screen longer than 2:1 the tab menu holds all five tabs, the info pro badge
// included, inside the screen, upright and turned; the controls of the sign-in
// and home screens wear the app's skins at the phone's density.

#include "e2e/AppDriver.h"

#include "components/NimbiButtonBar.h"
#include "platform/i18n/ResourceManager.h"

using namespace nimbi;

class TstE2eLooks : public QObject, e2e::AppDriver {
    Q_OBJECT

    QRectF inWindow(const QQuickItem* item) const {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

private slots:
    void initTestCase() { setUpWithDemoData(); }
    void cleanupTestCase() { tearDown(); }
    void cleanup() { stop(); }

    void longPhoneShowsEveryTab_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("density");
        QTest::newRow("540x1200") << QSize(540, 1200) << 240;
        QTest::newRow("1080x2400") << QSize(1080, 2400) << 320;
        QTest::newRow("turned 2400x1080") << QSize(2400, 1080) << 320;
    }
    void longPhoneShowsEveryTab() {
        QFETCH(QSize, size);
        QFETCH(int, density);
        runtime::Platform::instance().setDensityOverride(density);
        QVERIFY(start(QStringLiteral("AND 13"), size));
        QCOMPARE(window()->size(), size);
        checkSkins();
        signIn(e2e::PELLA_USER, e2e::PELLA_PASSWORD);
        checkSkins();
        auto* menu = qobject_cast<components::NimbiButtonBar*>(app()->menu());
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        const QRectF screenRect(QPointF(0, 0), QSizeF(size));
        const QRectF menuRect = inWindow(menu);
        QVERIFY(screenRect.contains(menuRect));

        // Home, shipments, network news, consignee notices, info pro.
        const QString infoPro =
            i18n::ResourceManager::getInstance()->getString(QStringLiteral("HOME_INFO_PRO"));
        int shown = 0;
        QQuickItem* infoProButton = nullptr;
        const QVariantList items = menu->dataProvider().toList();
        for (int i = 0; i < menu->count(); ++i) {
            QQuickItem* button = menu->buttonAt(i);
            if (!button->isVisible()) continue;
            ++shown;
            QVERIFY(test::standsStill(button));
            const QRectF r = inWindow(button);
            QVERIFY2(
                menuRect.contains(r),
                qPrintable(
                    QStringLiteral("tab %1 spans %2 .. %3").arg(i).arg(r.left()).arg(r.right())));
            QCOMPARE(r.width(), r.height());
            if (items.value(i).value<QObject*>()->property("label").toString() == infoPro)
                infoProButton = button;
        }
        QCOMPARE(shown, 5);
        QVERIFY(infoProButton);
        // The info pro badge: the portal's count of shipments with anomalies.
        QQuickItem* badge = qobject_cast<ui::SkinHost*>(infoProButton)
                                ->skinItem()
                                ->property("counterGroup")
                                .value<QQuickItem*>();
        QVERIFY(badge);
        QTRY_VERIFY_WITH_TIMEOUT(badge->isVisible(), WAIT);
        QVERIFY(!badge->findChild<QQuickItem*>(QStringLiteral("itemCounter"))
                     ->property("text")
                     .toString()
                     .isEmpty());
        QVERIFY(screenRect.contains(inWindow(badge)));
    }
};

QTEST_MAIN(TstE2eLooks)
#include "tst_E2eLooks.moc"
