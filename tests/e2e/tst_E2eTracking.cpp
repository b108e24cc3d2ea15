// The shipment screens of the real app against the demo portal, driven as a
// user would: the current shipments with their status looks, a kind change
// through the panel, the search by receipt number and by an unknown reference,
// the way back to a refilled form, a server fault during a search, the notices
// of a shipment with a type switch, BACK, and a pull-to-refresh; on the
// desktop and on a phone held upright and turned.

#include <QAbstractItemModel>
#include <QQmlApplicationEngine>
#include <QSet>
#include <QSignalSpy>

#include "e2e/AppDriver.h"
#include "platform/ui/ButtonBarHost.h"
#include "platform/ui/Device.h"
#include "platform/ui/PopupHost.h"
#include "platform/ui/ViewNavigator.h"

using namespace nimbi;

namespace {
// Shipments of the demo user: one that awaits an instruction, one delivered,
// one plain (a return).
const QString ANOMALY = QStringLiteral("41000274");
const QString DELIVERED = QStringLiteral("41000137");
const QString PLAIN = QStringLiteral("41000411");
}  // namespace

class TstE2eTracking : public QObject, e2e::AppDriver {
    Q_OBJECT

    // A screen counts once it takes input too.
    bool screenIs(const char* name) const override {
        return AppDriver::screenIs(name) && screen()->isEnabled();
    }
    // A control of the active screen's action bar (the screen's own).
    QQuickItem* inBar(const char* name) const { return inScreen(name); }
    // Only a shown item, scrolled into the window first.
    void click(QQuickItem* item) override {
        QVERIFY(item);
        QVERIFY(item->isVisible());
        reveal(item);
        AppDriver::click(item);
    }
    // Home, then the shipments tile: the current shipments, loaded.
    void openShipments() {
        signIn(e2e::PELLA_USER, e2e::PELLA_PASSWORD);
        click(inScreen("SuiviExpeIcon"));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("suiviExpe"), WAIT);
        // All shipments, whatever kind an earlier run left in the store.
        QObject* pm = model("SuiviExpeditionPM");
        QVERIFY(pm);
        if (!pm->property("isAffineAll").toBool())
            pm->setProperty("currentAffineValue", QStringLiteral("ALL"));
        QTRY_VERIFY_WITH_TIMEOUT(rows().size() > 0, WAIT);
    }
    // The shipment rows shown by the active screen's list, by receipt number.
    QHash<QString, QQuickItem*> rows() const {
        QHash<QString, QQuickItem*> out;
        QQuickItem* list = inScreen("mainGroup");
        if (!list) return out;
        // Delegates are items of the list's content, not its QObject children.
        QList<QQuickItem*> todo = list->childItems();
        while (!todo.isEmpty()) {
            QQuickItem* item = todo.takeFirst();
            if (item->objectName() == QLatin1String("expeItemRenderer")) {
                if (item->isVisible() && item->property("data").value<QObject*>())
                    out.insert(item->property("numrecep").toString(), item);
                continue;
            }
            todo += item->childItems();
        }
        return out;
    }
    // The receipt numbers the active list's model holds, in order.
    QStringList listed() const { return AppDriver::listed("mainGroup", "recepisse"); }
    int listCount() const {
        QQuickItem* list = inScreen("mainGroup");
        return list ? list->property("count").toInt() : -1;
    }
    // Scrolls the active list until the row of `recepisse` is made.
    QQuickItem* rowOf(const QString& recepisse) {
        QQuickItem* list = inScreen("mainGroup");
        for (int i = 0; list && i < listCount(); ++i) {
            if (QQuickItem* row = rows().value(recepisse)) return row;
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 0));
            QTest::qWait(10);
        }
        return rows().value(recepisse);
    }
    QQuickItem* part(QQuickItem* row, const char* name) const {
        return row->findChild<QQuickItem*>(QString::fromLatin1(name));
    }
    QObject* model(const char* name) const {
        QObject* found = nullptr;
        found = screen()->property("model").value<QObject*>();
        return found && QString::fromLatin1(found->metaObject()->className()).endsWith(name)
                   ? found
                   : nullptr;
    }
    QObject* formPart(const char* name) const {
        QQuickItem* form = inScreen("form");
        QQuickItem* skin = form ? form->property("skinItem").value<QQuickItem*>() : nullptr;
        return skin ? skin->property(name).value<QObject*>() : nullptr;
    }
    // The search form: the receipt and reference fields, and a period wide
    // enough for the demo data (the picker's choice).
    void searchFor(const QString& recepisse, const QString& reference) {
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("searchFormExpe"), WAIT);
        formPart("dateFrom")->setProperty("date", QDateTime::currentDateTime().addDays(-60));
        type(qobject_cast<QQuickItem*>(formPart("txtRecepisse")), recepisse);
        type(qobject_cast<QQuickItem*>(formPart("txtReference")), reference);
        click(qobject_cast<QQuickItem*>(formPart("btnSearch")));
    }
    void back() {
        if (ui::Device::isMobile())
            QTest::keyClick(window(), Qt::Key_Back);
        else
            click(inBar("btnBack"));
    }

    // The look of the demo user's current shipments: anomaly, delivered, plain.
    void checkLooks() {
        struct Case {
            QString recepisse;
            const char* look;
            bool anomalyButton;
        };
        for (const Case& c : {Case{ANOMALY, "anomaly", true}, Case{DELIVERED, "valid", false},
                              Case{PLAIN, "plain", false}}) {
            QQuickItem* row = rowOf(c.recepisse);
            QVERIFY2(row, qPrintable(c.recepisse));
            QTRY_COMPARE(row->property("look").toString(), QString::fromLatin1(c.look));
            QCOMPARE(part(row, "suiviGroup")->isVisible(), c.anomalyButton);
        }
        // The relay point's contact stands for the consignee (A2P).
        QCOMPARE(rowOf(ANOMALY)->property("nom").toString(), QStringLiteral("RELAIS TOULOUSE"));
        QCOMPARE(rowOf(DELIVERED)->property("nom").toString(),
                 QStringLiteral("QUINCAILLERIE MOREAU"));
    }

private slots:
    void initTestCase() { setUpWithDemoData(); }
    void cleanupTestCase() { tearDown(); }
    void cleanup() {
        stop();
        QVERIFY(m_portal.admin(QStringLiteral("clear=1")));
    }

    // Desktop: the current shipments with their looks and the counted title;
    // off-site pick-ups through the panel; a search by receipt number finds the
    // shipment, the way back refills the form with the last seven days; an
    // unknown reference finds none; a refused criterion shows the portal's
    // text as it is written; back to the current shipments.
    void desktopListKindAndSearch() {
        QVERIFY(start(QStringLiteral("LNX 12"), QSize(1024, 700)));
        openShipments();
        const int shown = listCount();
        QVERIFY(shown > 3);
        QTRY_COMPARE(screen()->title(), QStringLiteral("Shipments (%1)").arg(shown));
        checkLooks();

        // The gear opens the panel; off-site pick-ups.
        click(inBar("settingsButton"));
        QQuickItem* panel = inScreen("suiviExpeSettingMenu");
        QTRY_VERIFY(panel && panel->isVisible());
        click(panel->findChild<QQuickItem*>(QStringLiteral("affineEnl")));
        QTRY_VERIFY_WITH_TIMEOUT(
            screen()->title().startsWith(QStringLiteral("Off-site pick-ups (")), WAIT);
        QTRY_VERIFY_WITH_TIMEOUT(listed().contains(ANOMALY), WAIT);
        QVERIFY(!listed().contains(DELIVERED));
        QTRY_COMPARE(screen()->title(), QStringLiteral("Off-site pick-ups (%1)").arg(listCount()));
        click(panel->findChild<QQuickItem*>(QStringLiteral("affineAll")));
        QTRY_VERIFY_WITH_TIMEOUT(listed().contains(DELIVERED), WAIT);
        click(inBar("settingsButton"));
        QTRY_VERIFY(!panel->isVisible());

        // A search by receipt number: one result.
        click(inBar("searchButtonContainer"));
        searchFor(DELIVERED, QString());
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("expeResult"), WAIT);
        QTRY_COMPARE(listCount(), 1);
        QCOMPARE(screen()->title(), QStringLiteral("1 result"));
        QVERIFY(rowOf(DELIVERED));

        // Back: the form as searched, the period reset to the last seven days.
        back();
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("searchFormExpe"), WAIT);
        QCOMPARE(formPart("txtRecepisse")->property("text").toString(), DELIVERED);
        const QDateTime from = formPart("dateFrom")->property("date").toDateTime();
        QVERIFY(qAbs(from.secsTo(QDateTime::currentDateTime().addDays(-7))) < 120);

        // An unknown reference: no result.
        searchFor(QString(), QStringLiteral("NO-SUCH-REF"));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("expeResult"), WAIT);
        QTRY_COMPARE(listCount(), 0);
        QCOMPARE(screen()->title(), QStringLiteral("0 result"));
        back();

        // A criterion the portal refuses: its own text, shown as written.
        searchFor(QString(), QStringLiteral("<b>CMD</b>"));
        ui::PopupHost* error = screen()->findChild<ui::PopupHost*>(QStringLiteral("errorPopup"));
        QVERIFY(error);
        QTRY_VERIFY_WITH_TIMEOUT(error->isOpen(), WAIT);
        auto* text = error->findChild<QQuickItem*>(QStringLiteral("txtError"));
        QCOMPARE(
            text->property("text").toString(),
            QStringLiteral("The criterion <reference> holds forbidden characters: <b>CMD</b>"));
        QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(screenIs("searchFormExpe"));
        click(error->findChild<QQuickItem*>(QStringLiteral("errorPopupOkButton")));
        QTRY_VERIFY(!error->isOpen());

        // Back to the current shipments.
        back();
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("suiviExpe"), WAIT);
    }

    // The kind changed back and forth with the list on screen, each answer
    // arriving before the next change: the rows of each new list are made while
    // those of the last one go. The records a list let go die then, never in
    // the script engine's collector: a record freed there runs the watchers of
    // the rows that still show it inside the collection, which corrupted the
    // script heap and crashed the app within five changes.
    void kindChangesBackAndForth() {
        QVERIFY(start(QStringLiteral("LNX 12"), QSize(480, 800)));
        openShipments();
        click(inBar("settingsButton"));
        QQmlEngine* engine = m_app->engine();
        QQuickItem* panel = inScreen("suiviExpeSettingMenu");
        QTRY_VERIFY(panel && panel->isVisible());
        QObject* pm = model("SuiviExpeditionPM");
        QVERIFY(pm);
        auto* rows = inScreen("mainGroup")->property("model").value<QAbstractItemModel*>();
        QVERIFY(rows);

        // Every record the list shows, watched for a death inside the collector.
        bool collecting = false;
        int freedInCollector = 0;
        QSet<QObject*> watched;
        const auto watchRows = [&] {
            const int role = rows->roleNames().key("record");
            for (int i = 0; i < rows->rowCount(); ++i) {
                QObject* r = rows->data(rows->index(i, 0), role).value<QObject*>();
                if (!r || watched.contains(r)) continue;
                watched.insert(r);
                connect(r, &QObject::destroyed, this, [&, r] {
                    watched.remove(r);
                    if (collecting) ++freedInCollector;
                });
            }
        };
        for (int change = 0; change < 24; ++change) {
            const bool mine = change % 2 == 0;
            click(panel->findChild<QQuickItem*>(QLatin1String(mine ? "affineExp" : "affineAll")));
            QCOMPARE(pm->property("currentAffineValue").toString(),
                     QLatin1String(mine ? "EXP" : "ALL"));
            // The list is empty now and the rows of the last one still stand.
            collecting = true;
            engine->collectGarbage();
            collecting = false;
            QCOMPARE(freedInCollector, 0);
            QTRY_VERIFY_WITH_TIMEOUT(!pm->property("isRunningSearchExpeditionsEnCours").toBool(),
                                     WAIT);
            QTRY_VERIFY_WITH_TIMEOUT(listCount() > 0, WAIT);
            QTRY_COMPARE(screen()->title(), (mine ? QStringLiteral("My shipments (%1)")
                                                  : QStringLiteral("Shipments (%1)"))
                                                .arg(listCount()));
            watchRows();
            QTest::qWait(change % 3 * 150);
        }
        for (QObject* r : std::as_const(watched)) disconnect(r, nullptr, this, nullptr);
    }

    // A phone held upright: the notices of a shipment from its counter, a type
    // switch on the bar, BACK to the list; a pull down reloads the list.
    void phoneNoticesAndPullToRefresh() {
        QVERIFY(start(QStringLiteral("AND 13"), QSize(480, 800)));
        openShipments();
        QObject* pm = model("SuiviExpeditionPM");
        QVERIFY(pm);
        checkLooks();
        checkSkins();

        QQuickItem* row = rowOf(DELIVERED);
        click(part(row, "nbNotif"));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("suiviExpeNotif"), WAIT);
        checkSkins();
        QTRY_VERIFY_WITH_TIMEOUT(listCount() > 0, WAIT);
        auto* bar = qobject_cast<ui::ButtonBarHost*>(inScreen("buttonBar"));
        QVERIFY(bar);
        QCOMPARE(bar->selectedIndex(), 0);
        click(bar->buttonAt(2));
        QTRY_COMPARE(pm->property("currentTypeInfo").toString(), QStringLiteral("EXPE"));
        QTRY_VERIFY_WITH_TIMEOUT(!pm->property("isRunningSearchExpeNotif").toBool(), WAIT);
        QCOMPARE(bar->selectedIndex(), 2);
        // The panel follows the bar.
        QQuickItem* expe = inScreen("typeExpe");
        QVERIFY(expe && expe->property("checked").toBool());

        QTest::keyClick(window(), Qt::Key_Back);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("suiviExpe"), WAIT);
        pm->setProperty("currentTypeInfo", QStringLiteral("ALL"));

        // Pull down past the header's trigger, release: a reload, and the
        // header is ready again once it has ended.
        // From the top of the list, where the rows looked at above left it scrolled.
        QQuickItem* list = inScreen("mainGroup");
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        QTRY_COMPARE(list->property("atYBeginning").toBool(), true);
        QSignalSpy running(pm, SIGNAL(isRunningSearchExpeditionsEnCoursChanged()));
        const QPoint top = list->mapToScene(QPointF(list->width() / 2, 20)).toPoint();
        QTest::mousePress(window(), Qt::LeftButton, {}, top);
        for (int dy = 10; dy <= 400; dy += 10) {
            QTest::mouseMove(window(), top + QPoint(0, dy), 5);
        }
        QTest::mouseRelease(window(), Qt::LeftButton, {}, top + QPoint(0, 400));
        QTRY_VERIFY_WITH_TIMEOUT(running.count() >= 2, WAIT);
        QVERIFY(!pm->property("isRunningSearchExpeditionsEnCours").toBool());
        QTRY_VERIFY(!screen()->property("refreshing").toBool());
    }

    // A turned phone: the results' notices with a type switch in the panel,
    // and BACK from the notices, the results and the search form.
    void turnedPhoneResultNotices() {
        QVERIFY(start(QStringLiteral("AND 13"), QSize(800, 480)));
        openShipments();
        checkLooks();
        click(inBar("searchButtonContainer"));
        searchFor(ANOMALY, QString());
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("expeResult"), WAIT);
        QTRY_COMPARE(listCount(), 1);
        checkSkins();  // the search screen under it, its form and pop-up included
        QQuickItem* row = rowOf(ANOMALY);
        QVERIFY(row);
        QCOMPARE(row->property("look").toString(), QStringLiteral("anomaly"));
        click(part(row, "nbNotif"));
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("expeResultNotif"), WAIT);
        QObject* pm = model("ExpeditionPM");
        QVERIFY(pm);
        QTRY_VERIFY_WITH_TIMEOUT(!pm->property("isRunningExpeResultNotif").toBool(), WAIT);
        QTRY_VERIFY(listCount() > 0);

        // The panel writes the type; the bar follows.
        click(inBar("settingsButton"));
        QQuickItem* panel = inScreen("expeResultNotifSettingMenu");
        QTRY_VERIFY(panel && panel->isVisible());
        click(panel->findChild<QQuickItem*>(QStringLiteral("typeDest")));
        QTRY_COMPARE(pm->property("currentTypeInfo").toString(), QStringLiteral("DEST"));
        QCOMPARE(qobject_cast<ui::ButtonBarHost*>(inScreen("buttonBar"))->selectedIndex(), 1);
        checkSkins();
        pm->setProperty("currentTypeInfo", QStringLiteral("ALL"));

        QTest::keyClick(window(), Qt::Key_Back);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("expeResult"), WAIT);
        QCOMPARE(screen()->title(), QStringLiteral("1 result"));
        QTest::keyClick(window(), Qt::Key_Back);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("searchFormExpe"), WAIT);
        QCOMPARE(formPart("txtRecepisse")->property("text").toString(), ANOMALY);
        QTest::keyClick(window(), Qt::Key_Back);
        QTRY_VERIFY_WITH_TIMEOUT(screenIs("suiviExpe"), WAIT);
    }
};

QTEST_MAIN(TstE2eTracking)
#include "tst_E2eTracking.moc"
